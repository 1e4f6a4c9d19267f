// SPDX-License-Identifier: MIT
#include "link_accessible.h"

#include "link_label.h"

namespace grinmark {
namespace {

// Presents LinkLabel widgets to assistive technology as links. InstallLinkAccessibility registers
// this factory, which wraps a LinkLabel in a LinkAccessible; that one reads name and state from
// the widget and its holder when asked, and turns a press action into the label's clicked signal.
// RenewAccessibleInterface works on other objects as well.
QAccessibleInterface* LinkFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("grinmark::LinkLabel"))
        if (auto* link = qobject_cast<LinkLabel*>(object))
            return new LinkAccessible(link);
    return nullptr;
}

}  // namespace

LinkAccessible::LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

QString LinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State LinkAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Qt keeps one interface per object, so comparing pointers is enough to tell whether the
    // holder's focused child is this link.
    if (const QAccessibleInterface* holder = parent(); holder && holder->focusChild() == this) {
        s.focusable = true;
        s.focused = true;
    }
    return s;
}

QStringList LinkAccessible::actionNames() const { return {pressAction()}; }

void LinkAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction())
        Q_EMIT static_cast<LinkLabel*>(widget())->clicked();
}

void InstallLinkAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
}

void RenewAccessibleInterface(QObject* object)
{
    // The query itself makes an interface when none is cached, and that one is deleted as well.
    if (QAccessibleInterface* stale = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(stale));
}

}  // namespace grinmark
