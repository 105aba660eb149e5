#pragma once

// Marks a text of the model that the windows show in the chosen language.
// The model stays plain C++ and keeps the source text; the windows look the
// pair (context, text) up in the program's translations. lupdate reads this
// macro as QT_TRANSLATE_NOOP (the build passes it as an alias), so both
// arguments must be string literals. The contexts in use: "ValueNames" (the
// names of the numbers the program shows) and "Messages" (error texts).
#define BANDWELL_TRANSLATABLE(context, text) text
