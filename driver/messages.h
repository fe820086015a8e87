// The commands' own texts in the reader's language, through GNU gettext.
// A text's id is what the command writes under the C locale, so C, C.UTF-8
// and POSIX need no catalog and write today's bytes. The catalogs are
// po/hu.po and po/en.po (see po/update); `lossless` never starts them, so
// every byte it writes stays as it is.
#pragma once

#include <cstddef>
#include <string>

// Marks a text for po/update and gives it in the reader's language.
#define _(text) forditas(text)
// Marks a text kept in a table, translated where it is written.
#define N_(text) text
// A text with a number in it: one for 1, many for other counts, as the
// language's plural forms have it.
#define P_(one, many, count) forditas_n(one, many, count)

// Takes the language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext
// does (LC_MESSAGES and LC_CTYPE are set from the environment, no other
// category) and finds the catalogs: beside the program in the build tree
// (locale/), under ../share/locale after `cmake --install`, or where the
// build says they are installed. argv0 names the program as started.
void uzenetek_indit(const char* argv0);

// msgid in the reader's language; msgid itself before uzenetek_indit, under
// C, or when the catalog lacks it.
const char* forditas(const char* msgid) __attribute__((format_arg(1)));
const char* forditas_n(const char* one, const char* many, unsigned long count)
    __attribute__((format_arg(1), format_arg(2)));

// Whether a catalog speaks for the reader: the texts are then translated,
// tables pad by characters shown and paragraphs are wrapped to fit.
bool forditott();

// The columns text takes on a terminal: its UTF-8 characters, each as wide
// as it shows (a control character or a byte that is not UTF-8 as one).
size_t lathato_szelesseg(const std::string& text);

// text with each line longer than width broken at its last blanks to fit,
// as a paragraph of the commands is; a word longer than width stands alone.
std::string tordel(const std::string& text, size_t width = 80);
