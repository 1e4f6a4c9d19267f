/*
 * Builds the whole dialog in its constructor at fixed positions in twips: three programs, each
 * with a picture, a title, a description and a pair of lines below, then the closing words with
 * two links and the OK button. The controls are made by the add functions, and only the two links
 * are held in local variables, to connect their clicks to openLink. Showing the dialog is
 * overridden separately, to leave its placing to the window system.
 */
#include "frmOthers.h"

#include <QLabel>
#include <utility>

#include "ui/common/fonts.h"
#include "ui/common/link_label.h"
#include "ui/dialogs/maker.h"

namespace grinmark {

namespace {
const QColor BLUE(0, 0, 255);
const QColor WHITE(255, 255, 255);
}  // namespace

// The opener is moved into the base class, so the parameter must not be used in the body; the
// click handlers go through openLink instead.
frmOthers::frmOthers(QWidget* owner, LinkOpener opener)
    : InfoDialog(owner, std::move(opener), QStringLiteral("Другие продукты"), 6210, 5415)
{
    setObjectName(QStringLiteral("frmOthers"));
    const QFont plain = DialogFont();
    const QFont bold = DialogFont(true);
    const QFont link = DialogFont(false, true);
    // Read from the palette when the dialog is built, so the dark lines match its text colour,
    // while the white ones are fixed.
    const QColor dark = palette().color(QPalette::WindowText);

    addImage("imgProgram1", QStringLiteral(":/grinmark/program1.png"), 30, 30);
    addLabel("Label1", QStringLiteral("Клавиарус 3.0"), bold, 600, 150, 2865, 285);
    addLabel("Label2",
             QStringLiteral("Клавиатурный тренажёр для тех, кто хочет печатать вслепую на "
                            "русском и английском. Уроки ведут от первых букв до целых текстов "
                            "и после каждого упражнения показывают скорость и ошибки."),
             plain, 60, 600, 6105, 645);
    // The numbers are left end, right end and height, not a left, top and width: this line runs
    // from 60 to 6150 at 1260. The thinner dark line follows at the same height, leaving some of
    // the white to show as the groove's light edge.
    addLine("Line1", 60, 6150, 1260, WHITE, 2);
    addLine("Line2", 60, 6180, 1260, dark, 1);

    // The blocks are not evenly spaced: this one starts 1350 twips below the first, and the third
    // 1110 below this. A longer description therefore means moving everything under it by hand.
    addImage("Image1", QStringLiteral(":/grinmark/program2.png"), 30, 1380);
    addLabel("Label3", QStringLiteral("Звездомер 1.7"), bold, 600, 1470, 2865, 285);
    addLabel("Label4",
             QStringLiteral("Карта звёздного неба на рабочем столе: созвездия, планеты и Луна "
                            "такими, какими они видны сейчас из вашего города."),
             plain, 60, 1920, 6105, 465);
    addLine("Line3", 60, 6180, 2400, WHITE, 2);
    addLine("Line4", 60, 6180, 2400, dark, 1);

    addImage("Image2", QStringLiteral(":/grinmark/program3.png"), 30, 2490);
    addLabel("Label5", QStringLiteral("Грифелек 2.4"), bold, 600, 2580, 2865, 285);
    addLabel("Label6",
             QStringLiteral("Заметки-наклейки для рабочего стола. Запишите мысль, приклейте её "
                            "поверх окон, и в назначенный час она сама напомнит о себе."),
             plain, 30, 3000, 6135, 825);
    addLine("Line5", 60, 6120, 3810, WHITE, 2);
    addLine("Line6", 60, 6150, 3810, dark, 1);

    // The width of 6105 decides where this text wraps, and the web link below is placed by that
    // break.
    addLabel("Label7",
             QStringLiteral("Все эти программы, а также множество других можно совершенно "
                            "бесплатно скачать по адресу"),
             plain, 60, 3930, 6105, 435);
    // Stands on the second line of Label7, right after "по адресу"; 30 twips
    // higher than at design, as the substitute font's lines are a pixel closer.
    auto* lblWWW = addLink("lblWWW", MAKER_WEB_ADDRESS,
                           QStringLiteral("Щелкните здесь для открытия моего сайта"), link, BLUE,
                           1500, 4110);
    addLabel("Label8", QStringLiteral("Искренне Ваш,"), plain, 4920, 4470);
    // Shows the signature and not an address; where it leads is settled only by the connection
    // below.
    auto* lblEMail = addLink("lblEMail", MAKER_SIGNATURE,
                             QStringLiteral("Щелкните здесь для отправки мне письма"), link, BLUE,
                             5400, 4680);
    addOkButton("Command1", 5250, 4950, 825, 435);

    // With the dialog as context object the connection ends when the dialog is destroyed, so the
    // captured pointer is not used after that.
    connect(lblWWW, &LinkLabel::clicked, this, [this] { openLink(MAKER_WEB_ADDRESS); });
    connect(lblEMail, &LinkLabel::clicked, this, [this] { openLink(MAIL_LINK); });
}

void frmOthers::showEvent(QShowEvent* event)
{
    // QDialog would centre the dialog over the main window; a new window of
    // ours goes wherever the window system puts new windows.
    QWidget::showEvent(event);
}

}  // namespace grinmark
