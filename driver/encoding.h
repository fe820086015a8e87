// Text encodings at the edges of the tools: the user's terminal, and JSON.
#pragma once

// Whether the user's locale (LC_ALL, LC_CTYPE or LANG) asks for UTF-8. Sets
// LC_CTYPE from the environment on the first call; nothing else reads it.
bool helyi_utf8();
