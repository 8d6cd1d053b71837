#pragma once

#include <cstdint>

// The kinds of message between Kestrix and its updater (the copy-data record's first field).
enum class CommMessageKind : std::uint32_t {
    Parameters = 1, // main program -> updater: the block UPDATE_PARAM
    Delete = 2,     // updater -> main program: delete the updater's file, given as a UTF-16 path
    Close = 3,      // updater -> main program: close, the program file is about to be replaced
};

// The fixed names of the two communication endpoints.
inline constexpr char kCommWndParentName[] = "KOMMUNIKATIONSFENSTER_PARENT";
inline constexpr char kCommWndChildName[] = "KOMMUNIKATIONSFENSTER_CHILD";
