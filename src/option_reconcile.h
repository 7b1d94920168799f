// Settling conflicting options once all of them are read.
#pragma once

/// Resolves conflicting options and builds the line-number formats.
void reconcileOptions();
