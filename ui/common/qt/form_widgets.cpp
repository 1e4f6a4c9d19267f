// SPDX-License-Identifier: MIT
#include "form_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/qt_text.h"
#include "ui/common/twips.h"

namespace grinmark {
namespace {

// A picture box used as a pane: opaque, borderless, and a focus stop of its
// own. A click on its own area focuses it; a click on a link it holds does not.
class Pane final : public QWidget {
public:
    explicit Pane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        setFocus(Qt::MouseFocusReason);
        QWidget::mousePressEvent(event);
    }
};

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// A label's box: fixed, its text wrapping at blanks, or with no width as wide
// and as high as its caption.
void PlaceText(QLabel* label, const FormControl& row, int k)
{
    const TwipsBox box = row.boxOf(k);
    label->move(Twips(box.left), Twips(box.top));
    if (box.width > 0) {
        label->setWordWrap(row.kind == FormKind::Label);
        label->resize(Twips(box.width), Twips(box.height));
    } else {
        if (box.height > 0) {
            label->setFixedHeight(Twips(box.height));
            // An array's captions are the window's own, measured as it sets
            // them (the category links get their counts while loading).
            if (row.count == 1)
                FitWidthToCaption(label);
        } else {
            label->adjustSize();
        }
    }
}

QWidget* Make(const FormControl& row, QWidget* parent, const QString& caption)
{
    switch (row.kind) {
    case FormKind::Pane: {
        auto* pane = new Pane(parent);
        pane->setAutoFillBackground(true);
        return pane;
    }
    case FormKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case FormKind::Link: {
        auto* link = new LinkLabel(caption, parent);
        link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return link;
    }
    case FormKind::TextBox: {
        auto* edit = new QLineEdit(caption, parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case FormKind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        box->setChecked(row.value == 1);
        return box;
    }
    case FormKind::Button:
        return new QPushButton(caption, parent);
    case FormKind::Line: {
        auto* line = new QWidget(parent);
        line->setAutoFillBackground(true);
        return line;
    }
    case FormKind::Strip:
    case FormKind::Image:
    case FormKind::List:
    case FormKind::HiddenList:
        break;
    }
    return nullptr;
}

}  // namespace

void FitWidthToCaption(QLabel* label)
{
    // Measured as the label's own size hint measures its text, without the
    // relayout and resize events of adjustSize().
    label->resize(label->fontMetrics().size(0, label->text()).width(), label->height());
}

QRect TwipsRect(const TwipsBox& b)
{
    return QRect(Twips(b.left), Twips(b.top), Twips(b.width), Twips(b.height));
}

QFont FontOf(const FormControl& row) { return DialogFont(row.bold(), row.underline()); }

QString NameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString ObjectNameOf(const FormControl& row, int k)
{
    const QString name = NameOf(row.name);
    return row.count > 1 ? QStringLiteral("%1_%2").arg(name).arg(k) : name;
}

QWidget* CreateFormControl(const FormControl& row, QWidget* parent, int k)
{
    return CreateFormControl(row, parent, k, row.caption);
}

QWidget* CreateFormControl(const FormControl& row, QWidget* parent, int k,
                           std::u16string_view caption)
{
    QWidget* w = Make(row, parent, ToQString(caption));
    if (!w)
        return nullptr;
    w->setObjectName(ObjectNameOf(row, k));
    // A font or colour the control already has from its parent (a link's
    // underline is its own) is not set again: each costs the start a restyle.
    if (row.kind != FormKind::Pane) {
        const QFont font = FontOf(row);
        if (w->font() != font)
            w->setFont(font);
    }
    const QPalette::ColorRole role =
        row.kind == FormKind::Line ? QPalette::Window : QPalette::WindowText;
    if (row.colour && row.kind == FormKind::Link) {
        // A link's shade follows the pane behind it (lighter on a dark one).
        static_cast<LinkLabel*>(w)->setLinkColour(*row.colour);
    } else if (row.colour) {
        if (w->palette().color(role) != ToQColor(*row.colour)) {
            QPalette palette = w->palette();
            palette.setColor(role, ToQColor(*row.colour));
            w->setPalette(palette);
        }
    } else if (row.kind == FormKind::Line) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
        w->setPalette(palette);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        PlaceText(label, row, k);
    } else if (row.kind == FormKind::Line) {
        const TwipsBox b = row.box;
        w->setGeometry(Twips(b.left), Twips(b.top), Twips(b.left + b.width) - Twips(b.left),
                       row.value);
    } else {
        w->setGeometry(TwipsRect(row.boxOf(k)));
    }
    return w;
}

QWidget* CreateFormImage(const FormControl& row, QWidget* parent, const QPixmap& picture)
{
    auto* image = new QLabel(parent);
    image->setObjectName(ObjectNameOf(row));
    image->setPixmap(picture);
    if (row.box.width > 0)
        image->setGeometry(TwipsRect(row.box));
    else
        image->setGeometry(QRect(QPoint(Twips(row.box.left), Twips(row.box.top)),
                                 picture.deviceIndependentSize().toSize()));
    return image;
}

void StackByLayer(std::span<const FormControl> rows, const FormLookup& widgetOf)
{
    for (const FormControl* row : RowsBackToFront(rows))
        for (int k = 0; k < row->count; ++k)
            if (QWidget* w = widgetOf(*row, k))
                w->raise();
}

void SetTabOrderOf(std::span<const FormControl> rows, const FormLookup& widgetOf)
{
    std::vector<std::pair<int, QWidget*>> slots;
    for (const FormControl& row : rows)
        for (int k = 0; row.tabIndex >= 0 && k < row.count; ++k)
            if (QWidget* w = widgetOf(row, k); w && (w->focusPolicy() & Qt::TabFocus))
                slots.emplace_back(row.tabIndex + k, w);
    std::sort(slots.begin(), slots.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i + 1 < slots.size(); ++i)
        QWidget::setTabOrder(slots[i].second, slots[i + 1].second);
}

}  // namespace grinmark
