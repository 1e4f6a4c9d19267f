// SPDX-License-Identifier: MIT
// What a screen reader sees of a LinkLabel: a link named by its text, with a
// press action that does what a click does. A link counts as focused when the
// widget holding it reports it as its focused child (the left pane's mark).
#pragma once

#include <QAccessibleWidget>

namespace grinmark {

class LinkLabel;

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

// Makes every LinkLabel answer with a LinkAccessible; safe to call again.
void InstallLinkAccessibility();

// Drops an interface Qt made for the widget before it was fully built, so the
// next query goes through the factories again.
void RenewAccessibleInterface(QObject* object);

}  // namespace grinmark
