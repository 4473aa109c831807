// What the environment asks of both programs' output, decided once from the
// variables' values (each null when unset), so that SKIMCFG's screen and
// Dropfix's console agree: whether text goes out as UTF-8, and whether the
// user wants no colours at all.
#pragma once

namespace dosfiles {

// Whether the locale chosen for characters is UTF-8: LC_ALL, else LC_CTYPE,
// else LANG, the first one set and not empty. Its codeset is the part after
// the dot, up to an "@modifier" ("en_US.UTF-8", "de_DE.utf8@euro"), or the
// whole value where there is no dot ("UTF-8", which macOS sends over ssh as
// LC_CTYPE); it counts as UTF-8 in any letter case, with or without the
// hyphen.
bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang);

// NO_COLOR asks for no colours when it is set and not empty (no-color.org):
// an empty NO_COLOR is no wish.
bool no_color_asked(const char* no_color);

}  // namespace dosfiles
