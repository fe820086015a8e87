// Base64 (RFC 4648, with padding), for carrying bytes inside JSON text.
#pragma once

#include <string>
#include <string_view>

std::string base64(std::string_view bytes);
