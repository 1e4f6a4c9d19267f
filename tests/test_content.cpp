// SPDX-License-Identifier: MIT
// The catalog's content checked over the whole table: keys row for
// row, block bounds, the given descriptions, the shared groups, the famous
// names, line counts, lengths, where special characters occur, code page 1251,
// and the search figures of Parts 2.2 and 2.3 that depend on the content.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "browse/text_compare.h"
#include "catalog/catalog.h"
#include "catalog/content.h"

using namespace grinmark;
using namespace Qt::StringLiterals;

namespace {
// The expected content, one row a line as in the catalog.
// clang-format off

// Stands for a line that is ours to fill as "(a famous person's name)".
constexpr std::u16string_view NAME = u"*";

// The keys, row for row, ten a line.
constexpr std::array<std::u16string_view, CATALOG_SIZE> EXPECTED_KEYS = {
    u":-)", u";-)", u":-(", u":-|", u":->", u">:->", u">;->", u":-<", u":->", u":-]",  // 0
    u":-[", u":-E", u":-E~", u":-F", u":-7", u":-*", u":-@", u":-#", u":-&", u":-Q",  // 10
    u":-?", u":-P", u":-S", u":-D", u":-X", u":-C", u":-/", u":-\\", u":-o", u":-9",  // 20
    u":-0", u":-`", u":-1", u":-!", u":-$", u":-%", u":-q", u":-a", u":-e", u":-t",  // 30
    u":-i", u":-}", u":-{", u":-j", u":-d", u":-k", u":-|", u":-v", u":-b", u":-()",  // 40
    u":-z", u":-3", u":-r", u":-\"", u":-w", u":*)", u":^)", u":v)", u":_)", u":<)",  // 50
    u":>)", u":=)", u":u)", u":n)", u":\")", u":#)", u":^)", u"%-)", u"|-)", u"8-)",  // 60
    u"B-)", u"O-)", u"X-)", u".-)", u",-)", u",-}", u"g-)", u"$-)", u"?-)", u"&-)",  // 70
    u">-)", u"+-(", u"&%-(", u"|-I", u"|^o", u"|-O", u"|-D", u"|-P", u":,(", u"%-6",  // 80
    u"(8-o", u">:-|", u">:-(", u">:-/", u"#-)", u"#-(", u"8-#", u"8-|", u"!-|", u"O|",  // 90
    u"s-]", u"X-|", u"X-E", u"X->>", u"X-X", u":O|", u"%+{", u"8>", u"|(", u":O=",  // 100
    u";>)", u":,", u";^)", u"]-I", u":oЮ", u"l-O", u"&:-)", u"»:-)", u"::-)", u"B:-)",  // 110
    u":-($)", u"=):-)", u"8:-)", u":-)8", u":-)^<", u"{:-)", u"}:-)", u":-)~", u":-~)", u";-)~",  // 120
    u":-')", u"=:-)", u"-:-)", u"+-:-)", u"':-)", u",:-)", u"O:-)", u"O&#1111;:-)", u"8&#1111;:-)", u"C=:-)",  // 130
    u"d:-)", u"L:-)", u"*<:-)", u"E:-)", u"8:-)", u"@:-)", u"[:-)", u":-))", u">:-)", u"(:-(",  // 140
    u"(:-)", u"):-)", u"):-(", u")8-)", u":-=)", u"<:-)", u"<:-|", u"<:-)-", u":-)>", u"~:-|",  // 150
    u"(:-|", u":-)_)", u":-)D)", u"Ж:_)_)", u"@%-D", u"<:-(", u">:-|", u":-8(", u":-)X", u":-)~~(-:",  // 160
    u":-)~~~~", u":-()=o", u"=:-O", u":-(E", u"§:-)", u"/:-(", u"'~;E", u"O-G-<", u"O-S-<", u"O-Z-<",  // 170
    u"O-&-<", u":-(=)", u"<:-)<<|", u"*8((:", u":-@!", u":-(0)", u":~-(", u"/:-)", u"_@/", u"|-(",  // 180
    u"(-:", u"[:]", u":-{}", u":'-)", u":'-(", u":~-)", u"<|-)", u"<|-(", u"-:-(", u"@=",  // 190
    u"*:o)", u"3:]", u"3:[", u"d8=", u"(:|", u"K:P", u":-:", u" ", u"X-(", u"X)",  // 200
    u"[]", u"~~:-(", u"O|-)", u">:-|", u"3:o[", u"8:-|", u":-", u">-", u"8", u":^):<",  // 210
    u":(-x-)", u"(b)", u"+[", u"8^)", u"Ж:)", u"****", u"~0~", u"...---...", u"~:|", u">=)",  // 220
    u">=]", u"(-::-)", u"<:-)}", u"\\.^./", u"oo", u"*:*", u"||*(", u"||*)", u"(((H)))", u"@:-}",  // 230
    u"?-:", u"~:-P", u"|:-)", u":)", u":(", u":<", u":]", u":[", u":}", u":o",  // 240
    u":@", u":D", u"XD", u"X(", u":|", u"<:|", u":(", u":'(", u":O", u"8O",  // 250
    u"=8O", u":Q", u":*", u":\\", u":#", u"%)", u"|I", u"|O", u":P", u"=)",  // 260
    u"=(", u":z", u":E", u":E..", u":0", u"@-}--", u"@>--", u"@--->--->--", u"<3", u"||+||",  // 270
    u"<)<)<)", u"<)", u"\\_/7", u"(_)>", u"[_]?", u"(oo)o", u"(_)3", u"c(_)", u"c(~)", u"\\_/",  // 280
    u"\\~/", u"\\___/", u"\\ ~ /", u"\\%/", u"\\~/", u"\\_/", u"|=---|", u"|o---|", u"|----|", u"3---",  // 290
    u"<>---", u"==---", u"<;;;;;;;;;;;|===0", u"(_()", u"(|0|)", u"(|0|0|)", u"(#)", u"[>O", u"*<<<=", u"_[::::]",  // 300
    u")", u"(", u"=:~>", u":>", u"y", u"3:-o", u"3:@~", u"8)", u":]~~~~~~*", u"8^",  // 310
    u":8)", u":©", u":@)", u":(:))", u":(:)(", u"8:]", u".v", u"{:V", u"____/\\___\\o/___", u"<:>==",  // 320
    u"~))))'>", u"6V)", u".V", u":3-]", u"<3)( )~~", u"3", u"<:3)~~~~", u": =", u"}:-X", u"~:O)",  // 330
    u"~:o", u"~(:O", u":^{]", u"+:-)", u"P-(", u"P^)", u"+-(:-)", u"+O:-)", u"+-:-)", u"+<:-)",  // 340
    u"{:o)B->--<", u"O>-</", u"[{:-)", u"<]:-o)", u"<]:-)", u"------>-<o", u"(>o-<", u"c):o)", u"<0:o)", u"-<:^]>=",  // 350
    u"O;-)->}->", u"=|:-)", u"]:-(", u"*<[]:-}", u"}:-[", u"~(:{", u"+=<:-)", u":-)>+", u"(: (=|", u"(:>-<",  // 360
    u"*!#*!^*&:-)", u"+<||-)", u"<<<<(:)", u":-)8 :", u"o[-<[:", u"=:-H", u"#8^0-|-<", u"(:>])()()", u"$:-)-8=<$$", u"0*-)",  // 370
    u"?-(", u"~(_8^(|)", u"(8-)", u"(:o(|)", u"~(8(|)", u"(_8(|)", u"( ):^)", u"@@@@:^)", u"@@@@:-)", u"######:o)",  // 380
    u"//////8-)", u"}:^)", u"X:^)", u"s:-o", u"C|:-)=", u"[:-|I", u"8(:-)", u"@:)", u"5:O", u"8(:-)",  // 390
    u"i;)", u"?:-%", u"@:-)B", u":-.)", u"_|:-)", u"?:^[]", u"|-#o#", u",:-o", u"5:-)", u"==):-)=",  // 400
    u"=|:-)=", u"7:^]", u":+)", u"[", u"=:o]", u"=|:o}", u":/7)", u"{:-=[", u"(8-O)", u"(~:-|",  // 410
    u"=:o{=", u"%\\v", u"7:)", u"~8-)", u">|(", u"([(", u"*<|:o)>", u"{:-?", u":--)", u"(|X0||)",  // 420
    u"7:-)", u"=*0", u":------------)", u"-(:)(0)=8", u"(8 {", u":-( :-", u":-) -:", u":-} -oo-:", u":-0==8", u":-9< <6-:",  // 430
    u":-O--: :--O-:", u"}:^#))", u"C=}>;*{))", u"-=#:-)\\", u"-[8~*~E~-8", u"C=%^F~~", u"!|:-()", u"#(,'%/)", u"^_^", u"~_~",  // 440
    u"(*i*)", u"Є3Є", u"^_~", u"^_-", u"‘_’", u".\\_/.", u"./_\\.", u"-_-", u"%_%", u"*_*",  // 450
    u"?_?", u"OoO", u";_;", u"~oio~", u"~@@~", u"><)))*>", u">('>", u"<*)))-{", u"><((((o>", u"=<\">=",  // 460
    u"@(*o*)@", u"C(*o*)O", u"@(*0*)@", u"[+_+]", u"<\">", u"<^..^>", u"})i({", u"}|{", u"=^..^=", u">^,,^<",  // 470
    u">^oo^<", u"=^@.@^=", u"/(^.^)\\", u"(-_-)", u"(*-*)", u"(o^-^o)", u"######[oooooooo]", u"===(°°°)===", u">-@8888888888ooooooooo)))", u"(_x_)",  // 480
    u"(__.__)", u"(___!___)", u"(_zzz_)", u"(_E=mc2_)", u"(A+)", u"(_o^^o_)", u"(_?_)", u"(_*_)", u"(^~^~^)", u"(*O*)",  // 490
    u"<0>..<0>", u"()..()", u"<>..<>", u"'~~)_)~~r", u"^E^", u"^i^", u"^j^", u"<(*-*)>", u"O~~~O", u"()~~~()",  // 500
    u"//o-o\\\\", u"(*@.@*)", u"\\(^o^)/", u"*^_^*", u"$_$", u"G(-'.'G)",  // 510
};

// Descriptions fixed by the catalog's design: the first row of each category, every
// description of several lines, and every row whose key occurs more than once.
struct GivenRow {
    // Position in the catalog. The table must stay in ascending order of it, because multiLineRows
    // compares these indices as a list with one gathered in ascending order.
    int index;
    // Repeats the key found at that index, so that a description checked against a shifted row
    // fails on the key first.
    std::u16string_view key;
    // Unused places stay empty and mark the end of the text. Five is the most that a row needs (17
    // and 25), and an empty second place means a description of one line.
    std::array<std::u16string_view, 5> lines;
};
// A key that occurs twice has both its rows here, such as \":->\" at 4 and 8, because the key
// alone cannot tell which description belongs to which row.
constexpr GivenRow GIVEN_ROWS[] = {
    {0, u":-)", {u"Улыбка: шутка или ответ на шутку"}},
    {3, u":-|", {u"Независимая улыбка"}},
    {4, u":->", {u"Угрожающая, резкая, ехидная улыбка", u"Сарказм"}},
    {7, u":-<", {u"Сумасшедший", u"Совершенно грустный", u"Морж"}},
    {8, u":->", {u"Дьявольская улыбка"}},
    {9, u":-]", {u"Болван (улыбающийся идиот)", u"Сарказм"}},
    {10, u":-[", {u"Неулыбающийся идиот", u"Вампир", u"Злобная усмешка"}},
    {14, u":-7", {u"Отвратительное/искажённое утверждение", u"Кривая улыбка", u"Тонкий намек"}},
    {16, u":-@", {u"Вопит", u"Французский поцелуй"}},
    {17, u":-#", {u"В наручниках", u"Оскалил зубы", u"Одел вставную челюсть", u"С густыми усами", u"Молчит"}},
    {18, u":-&", {u"Связал или прикусил язык", u"Заика"}},
    {24, u":-X", {u"С запечатанными губами", u"Молчит", u"Нечего сказать"}},
    {25, u":-C", {u"Лодырь", u"Обиделся", u"Ленивая улыбка", u"Совсем плохой", u"С опухшими губами"}},
    {26, u":-/", {u"Скептически", u"Нерешительно улыбается", u"Растерялся от неожиданности"}},
    {28, u":-o", {u"Ах-ох", u"Сюрприз", u"Изумление"}},
    {35, u":-%", {u"Банкир", u"Бюрократ"}},
    {41, u":-}", {u"Потрескавшиеся губы", u"Борода", u"Ирония"}},
    {46, u":-|", {u"Постное лицо", u"Хмм…"}},
    {47, u":-v", {u"Болтун", u"Кричит"}},
    {55, u":*)", {u"Пьяный"}},
    {56, u":^)", {u"Нос сломан"}},
    {58, u":_)", {u"Нос сдвинулся с лица", u"Без носа"}},
    {59, u":<)", {u"Курносый", u"Боксер"}},
    {61, u":=)", {u"Два носа", u"Орангутанг"}},
    {66, u":^)", {u"Личность"}},
    {67, u"%-)", {u"Уставился в экран 15 часов подряд", u"Пристальный взгляд", u"Смущен"}},
    {69, u"8-)", {u"Бандит", u"В темных очках или в маске"}},
    {70, u"B-)", {u"В очках", u"Улыбка Бэтмена"}},
    {71, u"O-)", {u"Мегатонна", u"Циклоп", u"В подводной маске"}},
    {82, u"&%-(", {u"Вконец окосел от компьютера"}},
    {85, u"|-O", {u"Зевает", u"Зевает"}},
    {90, u"(8-o", {u"Напуган", NAME}},
    {91, u">:-|", {u"Насупил брови"}},
    {97, u"8-|", {u"Неизвестность", u"Подозрительный"}},
    {107, u"8>", {u"Просто счастлив", u"Пингвин"}},
    {116, u"&:-)", {u"Улыбающаяся девушка с кудрявыми волосами"}},
    {118, u"::-)", {u"В очках", u"4 глаза"}},
    {122, u"8:-)", {u"С бантиком", u"Маленькая девочка"}},
    {125, u"{:-)", {u"В парике", u"Прямой пробор"}},
    {126, u"}:-)", {u"В парике наизнанку", u"Прямой пробор на ветру", u"В фуражке", u"Рогоносец"}},
    {127, u":-)~", {u"Несет чепуху", u"Валяет дурака", u"Пускает слюни"}},
    {131, u"=:-)", {u"В пилотке", u"Лошадиная голова", u"Гладкоголовый", u"Индеец"}},
    {133, u"+-:-)", {u"Римский папа"}},
    {139, u"C=:-)", {u"Повар", u"Черт"}},
    {143, u"E:-)", {u"Радиолюбитель", u"DJ"}},
    {144, u"8:-)", {u"Волшебник"}},
    {147, u":-))", {u"Двойной подбородок", u"Широкая улыбка"}},
    {148, u">:-)", {u"Демон", u"Дьявол", u"Озорник"}},
    {150, u"(:-)", {u"Большая улыбка", u"Лысый", u"В мотошлеме"}},
    {152, u"):-(", {u"Большое лицо хмурится", u"Скандинав"}},
    {166, u">:-|", {u"Звездные войны"}},
    {188, u"_@/", {u"Инет тормозит"}},
    {202, u"3:[", {u"Сильно обиделся", u"Питбуль"}},
    {203, u"d8=", {u"Бобер в защитных очках и большой шляпе", u"Сварщик"}},
    {205, u"K:P", {u"Ребенок с пропеллером", u"Карлсон"}},
    {211, u"~~:-(", {u"Горит", u"Вспотел"}},
    {213, u">:-|", {u"Путешественник"}},
    {214, u"3:o[", {u"Обиженный клоун", u"Зверушка"}},
    {243, u":)", {u"Улыбка: шутка или ответ на шутку"}},
    {244, u":(", {u"Грустный"}},
    {245, u":<", {u"Миниатюрная неулыбка", u"Карлик", u"Персидский котенок"}},
    {246, u":]", {u"Ухмыляется", u"Ликует", u"Сарказм"}},
    {247, u":[", {u"Лодырь", u"Злая усмешка", u"Совсем плохой"}},
    {248, u":}", {u"Ирония", u"Неопределенность"}},
    {251, u":D", {u"Смеется", u"Голливудская улыбка"}},
    {256, u":(", {u"Грустный"}},
    {258, u":O", {u"Громко разговаривает", u"Удивлен"}},
    {268, u":P", {u"Показывает язык", u"Подшучивает", u"Дразнит"}},
    {269, u"=)", {u"Хороший день", u"Праздник", u"Всего хорошего"}},
    {272, u":E", {u"Оскалил зубы", u"Угроза"}},
    {273, u":E..", {u"Оскалил зубы и слюна капает", u"Угроза и слюна капает"}},
    {275, u"@-}--", {u"Роза"}},
    {278, u"<3", {u"Любовь", u"Сердце"}},
    {289, u"\\_/", {u"Пустой стакан"}},
    {290, u"\\~/", {u"Полный стакан"}},
    {294, u"\\~/", {u"Полная рюмка"}},
    {295, u"\\_/", {u"Пустая рюмка"}},
    {310, u")", {u"Чеширский кот"}},
    {339, u"~:O)", {u"Малыш"}},
    {348, u"+-:-)", {u"Священик"}},
    {381, u"~(_8^(|)", {u"Гомер Симпсон"}},
    {396, u"8(:-)", {u"Микки Маус"}},
    {399, u"8(:-)", {NAME}},
    {403, u":-.)", {NAME, NAME}},
    {404, u"_|:-)", {NAME, u"Индеец"}},
    {432, u":------------)", {u"Пиноккио", u"Буратино", u"Большой врун"}},
    {435, u":-( :-", {u"Импотент"}},
    {441, u"}:^#))", {u"Человек в развевающимся парике с густыми усами острым носом и двойным подбородком"}},
    {448, u"^_^", {u"Счастливый", u"Счастливый мальчик"}},
    {457, u"-_-", {u"Спит", u"Заколебал ты!!!"}},
    {460, u"?_?", {u"Нерешительно", u"Неуверенно"}},
    {481, u"=^@.@^=", {u"Ошеломленная кошка", u"Кошка с выпученными глазами"}},
};

// The 57 descriptions shared by several rows; every other row's is its own.
struct SharedGroup {
    // The whole description, not one line of it. NAME here means that the rows must agree with one
    // another while the text itself is checked elsewhere.
    std::u16string_view text;
    // Ascending, and with at least two entries: descriptionPartition compares these lists element
    // by element with lists it builds in index order, and sharedGroups takes the first entry as
    // the reference row.
    std::vector<int> rows;
};
// A row may stand in one group only, since it has one description. The order of the groups does
// not matter, as they are compared as a set, but their first rows serve as test tags and so should
// differ.
const std::vector<SharedGroup> SHARED_GROUPS = {
    {u"Улыбка: шутка или ответ на шутку", {0, 243}},
    {u"Грустный", {2, 165, 244, 256}},
    {u"Целует", {15, 262}},
    {u"Курит", {19, 261}},
    {u"Показывает язык", {21, 48}},
    {u"Нерешительно", {27, 263}},
    {u"Нормально", {32, 33}},
    {u"Пытается дотронуться до носа языком", {36, 37}},
    {u"Усатый", {42, 51}},
    {u"Пьяный", {55, 65}},
    {u"Нос сломан", {56, 57}},
    {u"Смущен", {64, 265}},
    {u"Злая усмешка", {80, 229, 230}},
    {u"Спит", {83, 266}},
    {u"Хмурится", {92, 149}},
    {u"Сконфужен", {93, 458}},
    {u"Ухмыляется", {110, 111, 112}},
    {u"Зевает", {115, 267}},
    {u"Ангел", {136, 137, 504, 505, 506}},
    {u"Тупица", {156, 157, 255}},
    {u"Французский поцелуй", {169, 170}},
    {u"Торопится", {175, 178}},
    {u"Вопит", {185, 250}},
    {u"Робот", {191, 473}},
    {u"Плачет", {193, 194, 257, 462}},
    {u"Поцелуй меня в зад", {220, 489}},
    {u"Удивлен", {259, 461}},
    {u"Роза", {275, 276}},
    {u"Кружка кофе", {283, 284}},
    {u"Кружка пива", {285, 286}},
    {u"Кровать", {296, 297}},
    {u"Птенчик", {313, 314}},
    {u"Свинья", {320, 321}},
    {u"Счастливая свинья", {322, 323}},
    {u"Утка", {326, 327}},
    {u"Мышь", {334, 335, 336}},
    {u"Кошка", {338, 478, 479}},
    {u"Малыш", {339, 340}},
    {u"Священник", {346, 347, 366}},
    {u"Ковбой", {357, 358}},
    {u"Гомер Симпсон", {381, 382, 383, 384, 385}},
    {u"Мардж Симпсон", {386, 387, 388, 389, 390}},
    {NAME, {397, 398, 399, 400, 401}},
    {NAME, {409, 410}},
    {NAME, {414, 415}},
    {NAME, {416, 417}},
    {NAME, {421, 422}},
    {u"Робокоп", {424, 425}},
    {NAME, {434, 510}},
    {u"Подмигивает", {452, 453}},
    {u"Взбешен", {454, 455}},
    {u"Коала", {470, 471, 472}},
    {u"Летучая мышь", {474, 475}},
    {u"Бабочка", {476, 477}},
    {u"Поезд", {486, 487}},
    {u"Чужой", {500, 501, 502}},
    {u"Наручники", {508, 509}},
};

QString q(std::u16string_view s)
{
    // The length is passed because a view need not end in a null character. The result is a copy,
    // and QString values make QCOMPARE print readable text when a comparison fails.
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::u16string u(const QString& s)
{
    return s.toStdU16String();
}

// Splits a description at CR LF and gives back at least one line: an empty text yields one empty
// line, and a text ending in CR LF yields an empty last line. descriptionForm depends on this to
// notice stray joins.
std::vector<std::u16string> linesOf(const std::u16string& descr)
{
    std::vector<std::u16string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = descr.find(u"\r\n", from);
        // On the last line there is no further CR LF, and passing npos as the length takes
        // everything that remains. Otherwise the length is the distance to the join: in
        // \"ab\\r\\ncd\" it is 2 - 0, then the search goes on from 4.
        lines.push_back(descr.substr(from, at == std::u16string::npos ? at : at - from));
        if (at == std::u16string::npos)
            return lines;
        // Steps over both characters of the join. This may land exactly at the end of the text,
        // where substr is still valid and returns an empty string.
        from = at + 2;
    }
}

// Turns a list of indices into text such as \"4, 9, 246\" for failure messages, so that the rows
// at fault can be read directly from the test output.
QString rowsText(const QList<int>& rows)
{
    QStringList parts;
    for (int r : rows)
        parts << QString::number(r);
    return parts.join(u", ");
}

bool isCyrillicLetter(char16_t c)
{
    // The range runs from А to я without a gap, capitals first. Ё (U+0401) and ё (U+0451) lie
    // outside it and have to be named separately.
    return (c >= u'\u0410' && c <= u'\u044F') || c == u'Ё' || c == u'ё';
}

// Whether a character exists in Windows code page 1251 (controls aside).
bool isCp1251(char16_t c)
{
    // The characters above ASCII apart from the run А to я, which isCyrillicLetter covers. The
    // no-break space and the soft hyphen are written as escapes because they could not be seen in
    // the literal.
    static constexpr std::u16string_view UPPER_HALF =
        u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
    // Control characters give false, including CR and LF, so a caller that checks joined
    // descriptions has to skip those two itself.
    return (c >= 0x20 && c <= 0x7E) || isCyrillicLetter(c) ||
           UPPER_HALF.find(c) != std::u16string_view::npos;
}

// The catalog indices for which the predicate holds, ascending.
template <typename Predicate>
QList<int> rowsWhere(Predicate predicate)
{
    // Indices are added in rising order without repeats, so callers may compare the result
    // directly with a literal list, provided that list is ascending too.
    QList<int> rows;
    for (int i = 0; i < CATALOG_SIZE; ++i)
        if (predicate(i))
            rows << i;
    return rows;
}

}  // namespace

// clang-format on

class TestContent : public QObject {
    Q_OBJECT

private:
    // Filled once by initTestCase before the first test and only read afterwards, so the tests do
    // not depend on one another's order.
    Catalog catalog;

private Q_SLOTS:
    void initTestCase() { FillCatalog(catalog); }

    void catalogSize()
    {
        QCOMPARE(catalog.arrEmoticons.size(), std::size_t(CATALOG_SIZE));
        QCOMPARE(catalog.arrDescrs.size(), std::size_t(CATALOG_SIZE));
        QCOMPARE(catalog.arrCategories.size(), std::size_t(CATALOG_SIZE));
        QCOMPARE(catalog.upperBound(), std::int16_t(515));
        // Adds up the source blocks rather than the filled arrays, so a row added to or dropped
        // from the content is noticed even if the arrays still have the right size.
        std::size_t rows = 0;
        for (const ContentBlock& block : CONTENT_BLOCKS)
            rows += block.rows.size();
        QCOMPARE(rows, std::size_t(CATALOG_SIZE));
        // The last key and its category show that the rows still line up at the far end of the
        // table, which a total alone would not.
        QCOMPARE(q(catalog.arrEmoticons[515]), u"G(-'.'G)"_s);
        QCOMPARE(q(catalog.arrCategories[515]), q(CATEGORY_NAMES[14]));
    }

    void blocks_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Bounds are inclusive on both sides. The names are spelled out again instead of being
        // taken from CATEGORY_NAMES, so that a change there is noticed.
        const struct {
            const char16_t* name;
            int first, last;
        } table[] = {
            {u"Основные", 0, 6},
            {u"С измененным ртом", 7, 54},
            {u"С измененным носом", 55, 66},
            {u"С измененными глазами", 67, 81},
            {u"С изменением нескольких символов", 82, 115},
            {u"С дополнительными символами", 116, 187},
            {u"Приколы", 188, 242},
            {u"Миниатюры", 243, 274},
            {u"Вещи", 275, 309},
            {u"Животные", 310, 338},
            {u"Люди и профессии", 339, 380},
            {u"Знаменитости", 381, 434},
            {u"Секс", 435, 440},
            {u"Супер-смайлики", 441, 447},
            {u"Прямые смайлики", 448, 515},
        };
        // The position in the table is the category number, so the entries must keep the order of
        // CATEGORY_NAMES and CONTENT_BLOCKS, which blocks() indexes with it.
        int c = 0;
        for (const auto& b : table) {
            QTest::addRow("%d", c) << c << QString::fromUtf16(b.name) << b.first << b.last;
            ++c;
        }
    }

    void blocks()
    {
        QFETCH(int, category);
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, last);
        // The name list and the content blocks are two separate sources; both have to agree with
        // the table before the filled rows are looked at.
        QCOMPARE(q(CATEGORY_NAMES[category]), name);
        QCOMPARE(q(CONTENT_BLOCKS[category].category), name);
        // Both ends count, hence the + 1: the block from 7 to 54 has 48 rows.
        QCOMPARE(int(CONTENT_BLOCKS[category].rows.size()), last - first + 1);
        for (int i = first; i <= last; ++i)
            QCOMPARE(q(catalog.arrCategories[i]), name);
        // Looks one row beyond the block on each side. Without this, a block that spilled over its
        // bounds would still satisfy the loop above. Index -1 and the index after the last row do
        // not exist, so the outermost blocks skip that side.
        if (first > 0)
            QVERIFY(q(catalog.arrCategories[first - 1]) != name);
        if (last < CATALOG_SIZE - 1)
            QVERIFY(q(catalog.arrCategories[last + 1]) != name);
    }

    // Browsing relies on it: no name occurs in another, even ignoring case.
    void categoryNamesDisjoint()
    {
        // Both loops run over the full list because containment has a direction: a in b and b in a
        // are separate questions. A name is compared with itself in neither case, as it would
        // contain itself.
        for (std::u16string_view a : CATEGORY_NAMES)
            for (std::u16string_view b : CATEGORY_NAMES)
                if (a != b)
                    QVERIFY2(!ContainsText(b, a, Comparison::IgnoreCase),
                             qPrintable(q(a) + u" in "_s + q(b)));
    }

    void keys()
    {
        // EXPECTED_KEYS is a fixed-size array, so a forgotten key would leave an empty view at its
        // end. That cannot slip through, because the catalog's own keys must not be empty. A key
        // missing in the middle shifts the rest and fails at the first difference.
        for (int i = 0; i < CATALOG_SIZE; ++i) {
            QVERIFY2(catalog.arrEmoticons[i] == EXPECTED_KEYS[i], qPrintable(QString::number(i)));
            // Length is in UTF-16 code units. Row 488 reaches the limit: 3 + 10 + 9 + 3 = 25.
            QVERIFY(!catalog.arrEmoticons[i].empty() && catalog.arrEmoticons[i].size() <= 25);
        }
    }

    // Printable ASCII and nine other characters, each at its rows only.
    void keyCharacters()
    {
        // For each row, the distinct characters outside printable ASCII, in order of first
        // appearance. Row 454 has two different quotation marks, so it maps to a string of two.
        const std::map<int, std::u16string> expected = {
            {114, u"Ю"}, {117, u"»"}, {163, u"Ж"},  {174, u"§"}, {224, u"Ж"},
            {321, u"©"}, {451, u"Є"}, {454, u"‘’"}, {487, u"°"},
        };
        std::map<int, std::u16string> found;
        for (int i = 0; i < CATALOG_SIZE; ++i)
            for (char16_t c : catalog.arrEmoticons[i])
                if (c < 0x20 || c > 0x7E) {
                    // Creates the entry on the first special character of a row. Rows of plain
                    // ASCII never get here and so leave no empty entry behind, which would break
                    // the comparison of the maps.
                    std::u16string& chars = found[i];
                    // A repeated character is noted once: row 451 has Є at both ends, but its
                    // entry is a single Є.
                    if (chars.find(c) == std::u16string::npos)
                        chars += c;
                }
        // Compares rows and characters together, so a special character at an additional row fails
        // just as a missing one does.
        QVERIFY(found == expected);
    }

    void givenDescriptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        for (const GivenRow& row : GIVEN_ROWS) {
            QStringList lines;
            // Drops the unused places of the fixed array, leaving as many lines as the row really
            // has. The count is compared later, so it must not include the padding.
            for (std::u16string_view line : row.lines)
                if (!line.empty())
                    lines << q(line);
            // The tag is the row index, which keeps tags distinct and lets a single row be run by
            // its number.
            QTest::addRow("%d", row.index) << row.index << q(row.key) << lines;
        }
    }

    // "*" lines are famous names, checked by famousNames.
    void givenDescriptions()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        QCOMPARE(q(catalog.arrEmoticons[index]), key);
        const std::vector<std::u16string> actual = linesOf(catalog.arrDescrs[index]);
        // Has to come before the loop, which indexes actual by the expected number of lines; on a
        // mismatch QCOMPARE leaves the function. It also counts the famous names, whose text is
        // skipped below: row 403 must have two lines.
        QCOMPARE(int(actual.size()), int(lines.size()));
        for (int n = 0; n < lines.size(); ++n)
            if (u(lines[n]) != NAME)
                QCOMPARE(q(actual[n]), lines[n]);
    }

    // The rows of several lines are exactly these 62.
    void multiLineRows()
    {
        // A filled second place is what makes a row one of several lines, so the given table also
        // serves as the complete list of them.
        QList<int> expected;
        for (const GivenRow& row : GIVEN_ROWS)
            if (!row.lines[1].empty())
                expected << row.index;
        // Guards the table itself. The figure agrees with lineCounts: 40 rows of two lines, 18 of
        // three, 2 of four and 2 of five.
        QCOMPARE(expected.size(), 62);
        // Gathered from the catalog independently of the table, so a join that appears in a row
        // the table does not list fails here, though givenDescriptions would not look at that row.
        const QList<int> actual = rowsWhere(
            [&](int i) { return catalog.arrDescrs[i].find(u"\r\n") != std::u16string::npos; });
        QVERIFY2(actual == expected, qPrintable(rowsText(actual)));
    }

    void sharedGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("rows");
        for (const SharedGroup& group : SHARED_GROUPS)
            QTest::addRow("%d", group.rows.front())
                << q(group.text) << QList<int>(group.rows.begin(), group.rows.end());
    }

    void sharedGroups()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, rows);
        // The first row of the group is the reference for the others. For a group marked NAME it
        // is the sole reference, as the expected text is not given.
        const QString first = q(catalog.arrDescrs[rows.front()]);
        if (u(text) != NAME)
            QCOMPARE(first, text);
        // Compares whole descriptions, so rows that merely have one line in common do not qualify:
        // 4, 9 and 246 all contain \"Сарказм\" but form no group.
        for (int r : rows)
            QCOMPARE(q(catalog.arrDescrs[r]), first);
    }

    // Rows grouped by equal description: exactly the 57 groups, all else unique.
    void descriptionPartition()
    {
        // The key is the complete joined text. Row 85, \"Зевает\" twice, is therefore a different
        // key from the single \"Зевает\" of rows 115 and 267. Index order makes each list
        // ascending.
        std::map<std::u16string, QList<int>> byText;
        for (int i = 0; i < CATALOG_SIZE; ++i)
            byText[catalog.arrDescrs[i]] << i;
        std::set<QList<int>> actual;
        // Texts with one row are unique and stay out. What remains must match the table exactly,
        // which also proves that no other row shares its description.
        for (const auto& [text, rows] : byText)
            if (rows.size() > 1)
                actual.insert(rows);
        std::set<QList<int>> expected;
        for (const SharedGroup& group : SHARED_GROUPS)
            expected.insert(QList<int>(group.rows.begin(), group.rows.end()));
        // A group entered twice in the table would collapse in the set and bring the number below
        // 57.
        QCOMPARE(expected.size(), std::size_t(57));
        // The two directions are checked apart so that the message can name the group. If a row
        // joined an existing group, its longer list would be reported here as unexpected; a group
        // that lost its common text is reported as missing by the second loop.
        for (const QList<int>& rows : actual)
            QVERIFY2(expected.count(rows), qPrintable(u"unexpected group "_s + rowsText(rows)));
        for (const QList<int>& rows : expected)
            QVERIFY2(actual.count(rows), qPrintable(u"missing group "_s + rowsText(rows)));
    }

    // Each "(a famous person's name)": one line of Cyrillic words, different
    // from every other name and from every line of every other row.
    void famousNames()
    {
        struct Slot {
            // The row from which the name is read, always one of the rows listed below.
            int row;
            // Zero-based line within that row. It matters where the name shares the description
            // with something else, as in row 90, where it is the second line.
            int line;
            // All rows allowed to contain the name, the reading row included.
            QList<int> rows;
        };
        // Row 403 appears twice because it holds two names, one on each line. The remaining slots
        // with several rows repeat the NAME groups of SHARED_GROUPS.
        const Slot nameSlots[] = {
            {90, 1, {90}},        {397, 0, {397, 398, 399, 400, 401}},
            {403, 0, {403}},      {403, 1, {403}},
            {404, 0, {404}},      {409, 0, {409, 410}},
            {414, 0, {414, 415}}, {416, 0, {416, 417}},
            {421, 0, {421, 422}}, {434, 0, {434, 510}},
        };
        std::set<std::u16string> names;
        for (const Slot& slot : nameSlots) {
            const std::u16string name = linesOf(catalog.arrDescrs[slot.row])[slot.line];
            QVERIFY(!name.empty());
            // front() needs a non-empty name, which the check before it ensures by leaving the
            // function otherwise.
            QVERIFY2(isCyrillicLetter(name.front()), qPrintable(q(name)));
            // Blanks and hyphens are allowed for names of several words or double names. Digits,
            // Latin letters and full stops are not, so an initial with a dot would fail.
            for (char16_t c : name)
                QVERIFY2(isCyrillicLetter(c) || c == u' ' || c == u'-', qPrintable(q(name)));
            names.insert(name);
            for (int i = 0; i < CATALOG_SIZE; ++i) {
                const std::vector<std::u16string> lines = linesOf(catalog.arrDescrs[i]);
                for (std::size_t n = 0; n < lines.size(); ++n) {
                    const bool own =
                        slot.rows.contains(i) && (i != slot.row || int(n) == slot.line);
                    if (!own)
                        QVERIFY2(lines[n] != name,
                                 qPrintable(q(name) + u" at "_s + QString::number(i)));
                }
            }
        }
        // Equal names collapse in the set, so ten entries mean ten different names.
        QCOMPARE(names.size(), std::size_t(std::size(nameSlots)));
        // Rows 396 and 399 have the same key, \"8(:-)\", but stand for different characters, so
        // their descriptions must not be merged.
        QVERIFY(catalog.arrDescrs[399] != catalog.arrDescrs[396]);
    }

    void lineCounts()
    {
        // Groups the row indices by number of lines. For the rare long descriptions the rows
        // themselves are compared, for the others just how many there are.
        std::map<std::size_t, QList<int>> byCount;
        for (int i = 0; i < CATALOG_SIZE; ++i)
            byCount[linesOf(catalog.arrDescrs[i]).size()] << i;
        // Comes before the lookups below, because operator[] adds an entry for a missing key and
        // would change the size. The counts cover the table: 454 + 40 + 18 + 2 + 2 = 516.
        QCOMPARE(byCount.size(), std::size_t(5));
        QCOMPARE(byCount[1].size(), 454);
        QCOMPARE(byCount[2].size(), 40);
        QCOMPARE(byCount[3].size(), 18);
        QCOMPARE(byCount[4], QList<int>({126, 131}));
        QCOMPARE(byCount[5], QList<int>({17, 25}));
    }

    // Code units, CR LF counted.
    void longest()
    {
        std::size_t longest = 0;
        for (const std::u16string& descr : catalog.arrDescrs)
            longest = std::max(longest, descr.size());
        // The maximum and the row that reaches it are checked separately, so a second description
        // of the same length fails too.
        QCOMPARE(longest, std::size_t(85));
        const QList<int> rows = rowsWhere([&](int i) { return catalog.arrDescrs[i].size() == 85; });
        QCOMPARE(rows, QList<int>({445}));
        // A single line means that none of the 85 units is part of a join.
        QCOMPARE(linesOf(catalog.arrDescrs[445]).size(), std::size_t(1));
    }

    void characterPlaces_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QList<int>>("rows");
        // Row 67 has \"15\" and row 118 has \"4\". The key's digits do not count, as the test
        // reads descriptions only.
        QTest::newRow("digits") << u"0123456789"_s << QList<int>({67, 118, 120, 445});
        QTest::newRow("latin") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s
                               << QList<int>({143, 222});
        // Row 14 has \"искажённое\". Elsewhere the descriptions write е, which matters to
        // searches, as the two are different characters.
        QTest::newRow("yo") << u"Ёё"_s << QList<int>({14});
        QTest::newRow("ellipsis") << u"…"_s << QList<int>({46, 86});
    }

    // The descriptions holding any of the characters are exactly the rows.
    void characterPlaces()
    {
        QFETCH(QString, characters);
        QFETCH(QList<int>, rows);
        // Treated as a set of single characters, not as a sequence: find_first_of reports a row as
        // soon as one of them occurs. That is why the ranges are written out in full.
        const std::u16string set = u(characters);
        const QList<int> actual = rowsWhere(
            [&](int i) { return catalog.arrDescrs[i].find_first_of(set) != std::u16string::npos; });
        QVERIFY2(actual == rows, qPrintable(rowsText(actual)));
    }

    // The ellipsis ends a line: the last of row 46, the only one of row 86.
    void ellipsisEndsLine()
    {
        for (int i : {46, 86}) {
            const std::vector<std::u16string> lines = linesOf(catalog.arrDescrs[i]);
            QVERIFY(lines.back().ends_with(u'…'));
            // Counts over the whole description, not just its last line. With the check above, the
            // one ellipsis must be the closing one.
            QCOMPARE(
                int(std::count(catalog.arrDescrs[i].begin(), catalog.arrDescrs[i].end(), u'…')), 1);
        }
        QCOMPARE(linesOf(catalog.arrDescrs[86]).size(), std::size_t(1));
    }

    void noSmileyInDescriptions()
    {
        // This is why the searches for \":-)\" with and without descriptions both expect 71 rows:
        // a smiley in a description could add rows to the first figure alone.
        const QList<int> rows = rowsWhere([&](int i) {
            return ContainsText(catalog.arrDescrs[i], u":-)", Comparison::IgnoreCase);
        });
        QVERIFY2(rows.isEmpty(), qPrintable(rowsText(rows)));
    }

    void codePage1251()
    {
        // Returns an empty string when all characters fit, otherwise the place and the first
        // character that does not, as a hexadecimal code. CR and LF are passed over because
        // isCp1251 rejects control characters.
        auto check = [](std::u16string_view text, const QString& where) {
            for (char16_t c : text)
                if (c != u'\r' && c != u'\n' && !isCp1251(c))
                    return where + u": U+"_s + QString::number(c, 16);
            return QString();
        };
        for (int i = 0; i < CATALOG_SIZE; ++i) {
            QString err = check(catalog.arrEmoticons[i], u"key "_s + QString::number(i));
            QVERIFY2(err.isEmpty(), qPrintable(err));
            err = check(catalog.arrDescrs[i], u"description "_s + QString::number(i));
            QVERIFY2(err.isEmpty(), qPrintable(err));
        }
        // Category names are shown and compared like the other texts, so they are held to the same
        // set of characters.
        for (std::u16string_view name : CATEGORY_NAMES) {
            const QString err = check(name, q(name));
            QVERIFY2(err.isEmpty(), qPrintable(err));
        }
    }

    // No control characters except the CR LF joins; no empty lines, no blanks
    // at either end of a line; keys without controls at all.
    void descriptionForm()
    {
        for (int i = 0; i < CATALOG_SIZE; ++i) {
            // Kept in a variable so that the pointer from constData() stays valid for all the
            // checks of this row.
            const QByteArray where = QByteArray::number(i);
            for (char16_t c : catalog.arrEmoticons[i])
                QVERIFY2(c >= 0x20 && c != 0x7F, where.constData());
            const std::u16string& descr = catalog.arrDescrs[i];
            // CR must be followed by LF, and LF preceded by CR, so the two occur only as a pair.
            // \"\\r\\r\\n\" fails at the first CR and a lone \"\\n\" at the LF. The bounds are
            // tested first, which keeps the neighbour's index inside the text.
            for (std::size_t n = 0; n < descr.size(); ++n) {
                const char16_t c = descr[n];
                if (c == u'\r')
                    QVERIFY2(n + 1 < descr.size() && descr[n + 1] == u'\n', where.constData());
                else if (c == u'\n')
                    QVERIFY2(n > 0 && descr[n - 1] == u'\r', where.constData());
                else
                    QVERIFY2(c >= 0x20 && c != 0x7F, where.constData());
            }
            for (const std::u16string& line : linesOf(descr)) {
                // Must precede the test for blanks, since front() and back() are undefined on an
                // empty string. Doubled, leading or trailing joins all come out of linesOf as
                // empty lines and end here.
                QVERIFY2(!line.empty(), where.constData());
                QVERIFY2(line.front() != u' ' && line.back() != u' ', where.constData());
            }
        }
    }

    void search_data()
    {
        QTest::addColumn<QString>("sought");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("withDescriptions");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("rows");  // empty: not checked row by row
        const QList<int> any;
        // An empty search text is contained in every row, so it selects the whole catalog.
        QTest::newRow("empty") << QString() << true << true << 516 << any;
        QTest::newRow(":-)") << u":-)"_s << true << true << 71 << any;
        QTest::newRow(":-) keys") << u":-)"_s << true << false << 71 << any;
        // With the exact comparison below, five rows fewer match: they have the letters just with
        // a capital, as in \"Улыбка\" at row 0, while \"Неулыбающийся\" at row 10 matches either
        // way.
        QTest::newRow("улыб") << u"улыб"_s << true << true << 23 << any;
        QTest::newRow("улыб case") << u"улыб"_s << false << true << 18 << any;
        // The Cyrillic characters in keys are Ю, Ж and Є, so no key can match.
        QTest::newRow("улыб keys") << u"улыб"_s << true << false << 0 << any;
        // The word is a line of its own in each of these rows, though not the first, so the search
        // has to look through the whole joined description.
        QTest::newRow("Сарказм") << u"Сарказм"_s << true << true << 3 << QList<int>({4, 9, 246});
        QTest::newRow("Сарказм case")
            << u"Сарказм"_s << false << true << 3 << QList<int>({4, 9, 246});
        QTest::newRow("сарказм case") << u"сарказм"_s << false << true << 0 << any;
        // Blanks in keys are significant and are not trimmed: the key of row 207 is nothing but a
        // blank.
        QTest::newRow("blank keys")
            << u" "_s << false << false << 13
            << QList<int>({207, 292, 334, 337, 368, 373, 386, 434, 435, 436, 437, 439, 440});
        // These two keys hold the characters \"&#1111;\" literally. If they were turned into one
        // character, the search would find nothing.
        QTest::newRow("&# keys") << u"&#"_s << false << false << 2 << QList<int>({137, 138});
        QTest::newRow("quote keys")
            << u"\""_s << false << false << 4 << QList<int>({53, 64, 469, 474});
        // Finds \":-P\" at row 21 and \"~:-P\" at row 241 by ignoring case; the exact search after
        // it finds neither.
        QTest::newRow(":-p keys") << u":-p"_s << true << false << 2 << QList<int>({21, 241});
        QTest::newRow(":-p keys case") << u":-p"_s << false << false << 0 << any;
    }

    void search()
    {
        QFETCH(QString, sought);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, withDescriptions);
        QFETCH(int, count);
        QFETCH(QList<int>, rows);
        const std::u16string text = u(sought);
        const Comparison comparison = ignoreCase ? Comparison::IgnoreCase : Comparison::Exact;
        // Key and description are joined by \"or\" within one row, so a row that matches in both
        // still counts once.
        const QList<int> hits = rowsWhere([&](int i) {
            return ContainsText(catalog.arrEmoticons[i], text, comparison) ||
                (withDescriptions && ContainsText(catalog.arrDescrs[i], text, comparison));
        });
        QCOMPARE(hits.size(), count);
        // An empty list means that only the count is known, so a search expecting no hits is fully
        // settled by the comparison above.
        if (!rows.isEmpty())
            QVERIFY2(hits == rows, qPrintable(rowsText(hits)));
    }

    // The 71 hits for ":-)" by category, all found by their keys.
    void smileyByCategory()
    {
        // The braces start all counters at zero. The index from CategoryIndexOf is used without a
        // test, which relies on each row's category being one of CATEGORY_NAMES, as blocks()
        // requires.
        std::array<int, CATEGORY_COUNT> counts{};
        for (int i = 0; i < CATALOG_SIZE; ++i)
            if (ContainsText(catalog.arrEmoticons[i], u":-)", Comparison::IgnoreCase))
                ++counts[*CategoryIndexOf(catalog.arrCategories[i])];
        // The position is the category number. Most hits, 42, fall in category 5 (rows 116 to
        // 187), while category 0 has just row 0. The sum 1 + 42 + 3 + 13 + 10 + 1 + 1 is the 71 of
        // the search test.
        const std::array<int, CATEGORY_COUNT> expected = {1, 0, 0,  0,  0, 42, 3, 0,
                                                          0, 0, 13, 10, 1, 1,  0};
        QVERIFY(counts == expected);
    }
};

// Runs the tests without an application object. The generated moc code included after it needs the
// complete class, so that include has to stay below the class definition.
QTEST_APPLESS_MAIN(TestContent)
#include "test_content.moc"
