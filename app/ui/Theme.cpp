/*
 * Turns text roles into Prompt fonts and the colour palette into the application's style sheet.
 * One table gives each role its weight, pixel size and underline; font() builds a QFont from that
 * row, and the apply() overloads put it on widgets. Font files are registered in two pairs, each
 * with a flag that remembers success: Regular and Bold through loadFonts(), Medium and SemiBold
 * when font() meets a weight of 500 or 600. Registering fonts needs a running application object.
 */
#include "ui/Theme.h"

#include "core/Environment.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>

#include <initializer_list>

namespace quintavel::ui {

namespace {

struct RoleMetrics {
    int weight;
    int size;
    bool underline;
};

// The switch has no default, so a compiler can warn when a new role lacks a row. The return after
// it covers a value outside the enum with regular 14.
RoleMetrics metrics(TextRole role)
{
    switch (role) {
    case TextRole::DisplayLarge: return {700, 30, false};
    case TextRole::DisplayMedium: return {400, 20, false};
    case TextRole::DisplaySmall: return {400, 36, false};
    case TextRole::HeadlineSmall: return {400, 15, true};
    case TextRole::TitleLarge: return {700, 30, false};
    case TextRole::TitleMedium: return {700, 18, false};
    case TextRole::TitleSmall: return {500, 14, false};
    case TextRole::BodyLarge: return {700, 18, false};
    case TextRole::BodyMedium: return {400, 14, false};
    case TextRole::LabelLarge: return {700, 30, false};
    case TextRole::LabelMedium: return {700, 18, false};
    case TextRole::LabelSmall: return {400, 18, false};
    }
    return {400, 14, false};
}

// Weights without a case of their own, 400 among them, come out as Normal.
QFont::Weight qtWeight(int weight)
{
    switch (weight) {
    case 500: return QFont::Medium;
    case 600: return QFont::DemiBold;
    case 700: return QFont::Bold;
    default: return QFont::Normal;
    }
}

// Each flag turns true only when both files of its pair were registered, so a failed pair is tried
// again on the next request.
bool g_fontsLoaded = false;
bool g_middleWeightsLoaded = false;

bool addFonts(std::initializer_list<const char *> files)
{
    const QDir fonts(core::Environment::assetPath(QStringLiteral("fonts")));
    bool all = true;
    // A failure does not end the loop: the remaining files are still registered, and the result is
    // false. addApplicationFont() reports failure as -1.
    for (const char *file : files) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(QString::fromLatin1(file))) < 0)
            all = false;
    }
    return all;
}

// Medium and SemiBold serve no role of the first screen: each file costs start-up time
// to register, so they are registered when a role first asks for their weight.
void loadMiddleWeights()
{
    if (!g_middleWeightsLoaded)
        g_middleWeightsLoaded = addFonts({"Prompt-Medium.ttf", "Prompt-SemiBold.ttf"});
}

} // namespace

bool Theme::loadFonts()
{
    if (!g_fontsLoaded)
        g_fontsLoaded = addFonts({"Prompt-Regular.ttf", "Prompt-Bold.ttf"});
    return g_fontsLoaded;
}

bool Theme::install(QApplication &app)
{
    // Fonts are registered before font() asks for the family by name. If that fails, the font and
    // style sheet are still installed, text falls back to a substitute family, and the caller
    // learns of it from the result.
    const bool loaded = loadFonts();
    app.setFont(font(TextRole::BodyMedium));
    app.setStyleSheet(styleSheet());
    return loaded;
}

int Theme::pixelSize(TextRole role) { return metrics(role).size; }
int Theme::weight(TextRole role) { return metrics(role).weight; }

QFont Theme::font(TextRole role)
{
    const RoleMetrics s = metrics(role);
    // Comes before the QFont is built, so the face is there when the font is first resolved.
    // TitleSmall, at 500, is the one role in the table that leads here.
    if (s.weight == 500 || s.weight == 600)
        loadMiddleWeights();
    QFont f(family);
    f.setPixelSize(s.size);
    f.setWeight(qtWeight(s.weight));
    f.setUnderline(s.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QLabel *Theme::apply(QLabel *label, TextRole role)
{
    label->setFont(font(role));
    return label;
}

void Theme::apply(QWidget *widget, TextRole role) { widget->setFont(font(role)); }

// Colours and shapes only: fonts come from the roles, because a style-sheet font would
// override every role set on a widget.
QString Theme::styleSheet()
{
    auto hex = [](const QColor &c) { return c.name(QColor::HexRgb); };
    // The markers are numbered in the order of the arg() values at the end, so %1 is the
    // background and %7 the light primary; a new colour goes after the last one. The tint rgba(63,
    // 81, 181, ...) is Colors::primary (0x3F, 0x51, 0xB5) written out in decimal, so a change to
    // that colour has to be repeated in these rules.
    return QStringLiteral(R"(
QWidget#MyApp, QWidget[surface="background"] { background: %1; }
QWidget[surface="card"] { background: %2; border-radius: 14px; }
QLabel { color: %3; }
QLabel[muted="true"] { color: %4; }
QPushButton { border: none; border-radius: 10px; padding: 8px 16px; color: %5; background: transparent; }
QPushButton:hover { background: rgba(63, 81, 181, 0.08); }
QPushButton:focus { outline: none; background: rgba(63, 81, 181, 0.14); }
QPushButton:disabled { color: %4; }
QPushButton[variant="primary"] { background: %5; color: white; }
QPushButton[variant="primary"]:hover { background: %6; }
QPushButton[variant="primary"]:disabled { background: %7; color: white; }
QPushButton[variant="primary"]:focus { background: %6; border: 2px solid %3; }
QPushButton[variant="outlined"] { border: 1px solid %5; }
QPushButton[variant="outlined"]:focus { border: 2px solid %5; }
QToolButton { border: none; border-radius: 20px; padding: 6px; background: transparent; }
QToolButton:hover { background: rgba(0, 0, 0, 0.06); }
QToolButton:focus { background: rgba(63, 81, 181, 0.14); }
QScrollArea, QScrollArea > QWidget > QWidget#scrollContent { background: transparent; border: none; }
QScrollBar:vertical { width: 8px; background: transparent; margin: 2px; }
QScrollBar::handle:vertical { background: rgba(0, 0, 0, 0.25); border-radius: 3px; min-height: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar:horizontal { height: 8px; background: transparent; margin: 2px; }
QScrollBar::handle:horizontal { background: rgba(0, 0, 0, 0.25); border-radius: 3px; min-width: 32px; }
)")
        .arg(hex(Colors::background), hex(Colors::surface), hex(Colors::text), hex(Colors::mutedText),
             hex(Colors::primary), hex(Colors::primaryDark), hex(Colors::primaryLight));
}

} // namespace quintavel::ui
