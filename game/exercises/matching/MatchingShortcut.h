#pragma once
// The testers' shortcut of the matching screens: in a development build the
// R key counts a screen as finished. Release builds ignore it.

namespace matching {

bool ShortcutPressed();

}  // namespace matching
