// SPDX-License-Identifier: MIT
#include "label_text_accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "link_accessible.h"

namespace grinmark {
namespace {

// Lets accessibility clients read marked labels through Qt's text interface. ExposeLabelText
// registers the factory once, marks the label with this dynamic property and drops its cached
// interface; the next query reaches LabelTextFactory, which finds the mark and wraps the label in
// a LabelTextAccessible. That object keeps no text of its own but asks the label at each call, so
// later changes show up.
constexpr char READ_BY_TEXT[] = "grinmarkReadByText";

class LabelTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Clients get at the text interface through this cast; inheriting from it is not enough
        // for Qt to find it.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the label wins over its text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shown();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface: the shown text, read only, nothing selected.
    QString text(int startOffset, int endOffset) const override
    {
        // endOffset is exclusive: for "Label", 1 and 3 become mid(1, 2), which gives "ab".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* LabelTextFactory(const QString&, QObject* object)
{
    // Qt asks this factory about other objects too; null leaves those, and unmarked labels, to
    // another factory or to Qt's own interfaces.
    if (auto* label = qobject_cast<QLabel*>(object);
        label && label->property(READ_BY_TEXT).toBool())
        return new LabelTextAccessible(label);
    return nullptr;
}

}  // namespace

void ExposeLabelText(QLabel* label)
{
    static const bool installed = [] {
        QAccessible::installFactory(LabelTextFactory);
        return true;
    }();
    (void)installed;
    label->setProperty(READ_BY_TEXT, true);
    RenewAccessibleInterface(label);
}

}  // namespace grinmark
