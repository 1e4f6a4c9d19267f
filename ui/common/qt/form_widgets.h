// SPDX-License-Identifier: MIT
// Qt widgets made from the rows of a window's description (ui/common/form.h):
// each gets its row's name, place, font, caption and colour.
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <span>
#include <string_view>

#include "ui/common/form.h"

class QFont;
class QLabel;
class QPixmap;
class QWidget;

namespace grinmark {

QRect TwipsRect(const TwipsBox& box);
QFont FontOf(const FormControl& row);
// A name of the window's description as an objectName.
QString NameOf(std::string_view name);
// The objectName of element k of a row: the row's name, or name_k in an array.
QString ObjectNameOf(const FormControl& row, int k = 0);

// A row of a simple kind (pane, label, link, text box, check box, button,
// line) made under `parent`; element k of an array. Other kinds need the
// window's own classes and give null.
QWidget* CreateFormControl(const FormControl& row, QWidget* parent, int k = 0);
// A link of a control array takes its caption from the window.
QWidget* CreateFormControl(const FormControl& row, QWidget* parent, int k,
                           std::u16string_view caption);
// A label as wide as its caption, as adjustSize() would make it; its height stays.
void FitWidthToCaption(QLabel* label);
// A picture at the row's place, at its own size when the row gives no width.
QWidget* CreateFormImage(const FormControl& row, QWidget* parent, const QPixmap& picture);

// The widget made for element k of a row, or null where none was made.
using FormLookup = std::function<QWidget*(const FormControl& row, int k)>;

// Stacks the made controls as their rows' layers say, sibling by sibling.
void StackByLayer(std::span<const FormControl> rows, const FormLookup& widgetOf);
// The controls by tab index that take the focus by Tab, in that order.
void SetTabOrderOf(std::span<const FormControl> rows, const FormLookup& widgetOf);

}  // namespace grinmark
