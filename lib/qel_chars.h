// Character classes that the option reader and the line reader share.
#pragma once

/// A blank: space, tab, line feed, vertical tab, form feed or carriage return,
/// the white space of the C run-time's own locale (wider than C's isblank). It is
/// what ends a /N separator, what a number may be led by, what the line reader
/// strips from a line's end and what /B collapses.
inline bool qel_isblank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
