// The stack of removed pairs.
#include "board/undo_stack.h"

void TUndoStack::Push(TTilePair pair)
{
    // A game cannot remove more pairs than there are; a further push is dropped
    // rather than written past the end.
    if (m_count >= Capacity) {
        return;
    }
    m_pairs[static_cast<std::size_t>(m_count)] = pair;
    ++m_count;
}

std::optional<TTilePair> TUndoStack::Pop()
{
    if (m_count == 0) {
        return std::nullopt;
    }
    --m_count;
    return m_pairs[static_cast<std::size_t>(m_count)];
}

TTilePair TUndoStack::Entry(int index) const
{
    if (index < 1 || index > m_count) {
        return {};
    }
    return m_pairs[static_cast<std::size_t>(index - 1)];
}
