// Placeholder: the full table is being written.
#include "content.h"

namespace grinmark {
namespace {
constexpr ContentRow ROWS[] = {{u":-)", {u"Улыбка: шутка или ответ на шутку"}}};
}
const std::array<ContentBlock, 15> CONTENT_BLOCKS = {{{u"Основные", ROWS}}};
}  // namespace grinmark
