// SPDX-License-Identifier: MIT
// The real catalog, filled once, for tests, fuzz targets and benchmarks that
// read it without a window.
#pragma once

#include "catalog/catalog.h"

namespace grinmark {

inline const Catalog& FilledCatalog()
{
    static const Catalog catalog = [] {
        Catalog c;
        FillCatalog(c);
        return c;
    }();
    return catalog;
}

}  // namespace grinmark
