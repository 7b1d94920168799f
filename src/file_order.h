// The order of the files of a pair by their age (/2).
#pragma once

/// Exchanges the names so that the newer file is second.
void orderByAge(const char** name1, const char** name2);
