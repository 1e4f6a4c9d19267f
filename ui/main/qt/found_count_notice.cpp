// SPDX-License-Identifier: MIT
#include "found_count_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/common/qt/link_accessible.h"

namespace grinmark {
namespace {

class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(FoundCountNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const FoundCountNotice*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("grinmark::FoundCountNotice"))
        return new NoticeAccessible(static_cast<FoundCountNotice*>(object));
    return nullptr;
}

}  // namespace

FoundCountNotice::FoundCountNotice(QLabel* countLine)
    : QWidget(countLine->parentWidget()), countLine_(countLine)
{
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    RenewAccessibleInterface(this);
    setObjectName(QStringLiteral("lblCountFoundNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(countLine->x(), countLine->y(), 1, 1);
    stackUnder(countLine);
    hide();
}

void FoundCountNotice::tell()
{
    text_ = countLine_->text();
    // Shown again each time: the same count after a second search is news too.
    hide();
    if (!text_.isEmpty())
        show();
}

}  // namespace grinmark
