// SPDX-License-Identifier: MIT
// The information dialogs' own words, shared by the Qt and the Windows front
// ends. Standard C++ only.
#pragma once

#include <string>
#include <string_view>

#include "app_version.h"
#include "catalog/decimal_text.h"

namespace grinmark {

// Holds the dialogs' captions, labels and tool tips as views over literals, so that constexpr form
// tables can use them without allocating. The one text put together at run time is the version
// line, which AboutVersionText joins from its label and three numbers.
inline constexpr std::u16string_view WEB_LINK_TIP = u"Щелкните здесь для открытия моего сайта";
inline constexpr std::u16string_view MAIL_LINK_TIP = u"Щелкните здесь для отправки мне письма";

inline constexpr std::u16string_view ABOUT_CAPTION = u"О программе Grinmark";
inline constexpr std::u16string_view ABOUT_TITLE = u"Название приложения: Grinmark";
// Serves twice: as the caption the form gives lblVersion at first, and as the beginning of the
// full text that replaces it.
inline constexpr std::u16string_view ABOUT_VERSION_LABEL = u"Версия:";
inline constexpr std::u16string_view ABOUT_DESCRIPTION =
    u"Описание приложения: Offline-версия моей страницы с описаниями смйликов";
// The compiler joins the pieces with nothing between them, so the first keeps its blank at the
// end.
inline constexpr std::u16string_view ABOUT_DISCLAIMER =
    u"Программа распространяется бесплатно и предоставляется «как есть», без каких-либо "
    u"гарантий. Описания смайликов приведены только для справки.";

// "Версия: 10.0.0", from the program's one version.
inline std::u16string AboutVersionText()
{
    // Two views cannot be joined with +, so the label is copied into a string first and the rest
    // is added to that.
    return std::u16string(ABOUT_VERSION_LABEL) + u" " + DecimalText(APP_VERSION_MAJOR) + u"." +
        DecimalText(APP_VERSION_MINOR) + u"." + DecimalText(APP_VERSION_REVISION);
}

inline constexpr std::u16string_view OTHERS_CAPTION = u"Другие продукты";

struct OtherProgram {
    std::u16string_view title;        // name and version
    std::u16string_view description;  // one or two sentences
};

// The form takes these entries by index, each beside a picture named in its own row, so swapping
// two entries here moves their texts but not their pictures.
inline constexpr OtherProgram OTHER_PROGRAMS[3] = {
    {u"Клавиарус 3.0",
     u"Клавиатурный тренажёр для тех, кто хочет печатать вслепую на русском и английском. "
     u"Уроки ведут от первых букв до целых текстов и после каждого упражнения показывают "
     u"скорость и ошибки."},
    {u"Звездомер 1.7",
     u"Карта звёздного неба на рабочем столе: созвездия, планеты и Луна такими, какими они "
     u"видны сейчас из вашего города."},
    {u"Грифелек 2.4",
     u"Заметки-наклейки для рабочего стола. Запишите мысль, приклейте её поверх окон, и в "
     u"назначенный час она сама напомнит о себе."},
};

// Stops before the address, which is a link of its own placed on this text's second line; other
// wording may wrap differently and leave the link in the wrong place.
inline constexpr std::u16string_view OTHERS_DOWNLOAD =
    u"Все эти программы, а также множество других можно совершенно бесплатно скачать по адресу";
inline constexpr std::u16string_view OTHERS_CLOSING = u"Искренне Ваш,";

}  // namespace grinmark
