// SPDX-FileCopyrightText: 2026 The ソラト authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace sorato::win32 {

std::wstring wide(std::string_view s);
std::string narrow(std::wstring_view s);

}  // namespace sorato::win32
