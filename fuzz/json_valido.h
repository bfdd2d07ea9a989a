// Whether a text is one JSON value, as the library's parser accepts it.
#pragma once

#include <string_view>

bool jsonValido(std::string_view testo);
