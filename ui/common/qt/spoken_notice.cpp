// SPDX-License-Identifier: MIT
#include "spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "link_accessible.h"

namespace grinmark {
namespace {

// Announces text to screen readers through a widget that takes neither focus nor mouse. The
// SpokenNotice constructor registers NoticeFactory, which wraps the widget in this class; say()
// stores the text and then shows the widget, and the name is read from that stored text at query
// time.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const SpokenNotice*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("grinmark::SpokenNotice"))
        return new NoticeAccessible(static_cast<SpokenNotice*>(object));
    return nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    RenewAccessibleInterface(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void SpokenNotice::say(const QString& text)
{
    text_ = text;
    // show() does nothing on a widget already visible, so it is hidden first; empty text leaves it
    // hidden.
    hide();
    if (!text_.isEmpty())
        show();
}

}  // namespace grinmark
