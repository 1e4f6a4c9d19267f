// SPDX-License-Identifier: MIT
#include "info_dialog.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <utility>

#include "ui/common/qt/fonts.h"
#include "ui/common/qt/form_widgets.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/pictures.h"
#include "ui/common/qt/qt_text.h"
#include "ui/common/twips.h"
#include "ui/dialogs/dialog_forms.h"

namespace grinmark {

InfoDialog::InfoDialog(QWidget* owner, LinkOpener opener, const FormWindow& form)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openLink_(std::move(opener)), owner_(owner)
{
    setObjectName(NameOf(form.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ToQString(form.caption));
    setFont(DialogFont());
    setFixedSize(Twips(form.clientWidth), Twips(form.clientHeight));
    if (owner_)
        owner_->installEventFilter(this);
}

void InfoDialog::createFromForm(const FormWindow& form, std::initializer_list<Picture> pictures)
{
    for (const FormControl& row : form.controls) {
        switch (row.kind) {
        case FormKind::Image:
            for (const Picture& picture : pictures)
                if (picture.name == row.name)
                    CreateFormImage(row, this,
                                    grinmark::Picture(QString::fromLatin1(picture.resource)));
            break;
        case FormKind::Link: {
            auto* link = static_cast<LinkLabel*>(CreateFormControl(row, this));
            const DialogLink& target = DialogLinkOf(row.name);
            link->setToolTip(ToQString(target.toolTip));
            connect(link, &LinkLabel::clicked, this, [this, &target] { openLink(target.target); });
            break;
        }
        case FormKind::Button: {
            auto* ok = static_cast<QPushButton*>(CreateFormControl(row, this));
            ok->setDefault(true);
            ok->setFocus();
            connect(ok, &QPushButton::clicked, this, &QWidget::close);
            break;
        }
        default:
            CreateFormControl(row, this);
            break;
        }
    }
}

void InfoDialog::openLink(std::u16string_view link)
{
    if (openLink_)
        openLink_(static_cast<NativeWindowHandle>(winId()), link);
}

void InfoDialog::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no cancel button, so Esc has nothing to press.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool InfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Qt leaves an owned dialog on screen when its owner closes; this one goes
    // with the main window. A minimised owner hides spontaneously and keeps it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QDialog::eventFilter(watched, event);
}

}  // namespace grinmark
