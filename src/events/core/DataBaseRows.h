#pragma once
// Combo rows of ids over tables of the database, for command dialogs and database
// pages alike. Captions are code page 936.
#include "events/core/EventRows.h"

namespace zev {

// "(无)" (id 0), then every class of the class table with its name, the id being its
// position + 1. A value no row carries shows "(无)" (fallback 0).
TEvIdRows ClassOrNoneRows(const TEventContext& context);

} // namespace zev
