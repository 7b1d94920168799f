// The help text and the settings report of the debug log.
#pragma once

/// The help text on standard output.
void showHelp();
/// The settings report in the debug log.
void reportOptions();
