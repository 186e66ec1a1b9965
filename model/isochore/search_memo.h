// The per-thread memo of the model's searches (model/water/search_memo.h), under the name the
// isochore searches use.
#pragma once

#include "model/water/search_memo.h"

namespace isochore_detail {
using model_detail::PerThreadSearchMemo;
}  // namespace isochore_detail
