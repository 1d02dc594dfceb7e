#pragma once
// Whether an element's detail drawing exists already, as the ID dialog refuses an ID for it.

#include <string>

// Whether a detail drawing of the project is named `name` or has `id` as its reference ID, each
// compared as the 8-bit text the drawing's converts to. With no drawings from the host, none is
// compared.
bool DetailDrawingExists(const std::string& id, const std::string& name);
