#pragma once

// The app-wide look: the Prompt typeface and its text roles, the colour palette, the
// spacing scale and the one style sheet. Sizes are logical pixels set as pixel sizes, so
// the operating system's text-size setting never changes them.

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QLabel;
class QWidget;

namespace quintavel::ui {

// Material type-scale roles. Every role renders in Prompt (Thai and Latin).
enum class TextRole {
    DisplayLarge,  // bold 30
    DisplayMedium, // regular 20
    DisplaySmall,  // regular 36 (type-scale default)
    HeadlineSmall, // regular 15, underlined
    TitleLarge,    // bold 30
    TitleMedium,   // bold 18
    TitleSmall,    // medium 14 (type-scale default)
    BodyLarge,     // bold 18
    BodyMedium,    // regular 14 (type-scale default)
    LabelLarge,    // bold 30
    LabelMedium,   // bold 18
    LabelSmall,    // regular 18
};

namespace Colors {
inline const QColor primary{0x3F, 0x51, 0xB5};      // indigo: banner, selected tab, primary buttons
inline const QColor primaryDark{0x28, 0x35, 0x93};
inline const QColor primaryLight{0xC5, 0xCA, 0xE9};
inline const QColor accent{0x53, 0x6D, 0xFE};       // the chosen answer
inline const QColor background{0xEE, 0xF2, 0xF7};   // light grey-blue behind cards
inline const QColor surface{0xFF, 0xFF, 0xFF};      // cards, dialogs, sheets
inline const QColor slate{0x26, 0x32, 0x38};        // bars of sheets and viewers
inline const QColor blueGrey{0x78, 0x90, 0x9C};     // choices not chosen
inline const QColor text{0x1F, 0x23, 0x33};
inline const QColor mutedText{0x60, 0x67, 0x7A};
inline const QColor onPrimary{0xFF, 0xFF, 0xFF};
inline const QColor success{0x2E, 0x7D, 0x32};      // right answer, on-time line
inline const QColor error{0xD3, 0x2F, 0x2F};        // errors, over-time line
inline const QColor favourite{0xFF, 0xC1, 0x07};    // favourite star
inline const QColor divider{0xDD, 0xE3, 0xEA};
inline const QColor barrier{0x00, 0x00, 0x00, 0x8A}; // behind dialogs and sheets
} // namespace Colors

namespace Spacing {
inline constexpr int xs = 4;
inline constexpr int s = 8;
inline constexpr int m = 16;
inline constexpr int l = 24;
inline constexpr int xl = 32;
inline constexpr int cardRadius = 14;
} // namespace Spacing

class Theme {
public:
    inline static const QString family = QStringLiteral("Prompt");

    // Loads the Prompt files from the asset folder, sets the application font and the
    // style sheet. Safe to call more than once. False when a font file cannot be loaded.
    static bool install(QApplication &app);
    // Only the fonts (tests that render widgets without the whole app): Regular and Bold;
    // Medium and SemiBold follow when a role first asks for their weight.
    static bool loadFonts();

    static QFont font(TextRole role);
    static int pixelSize(TextRole role);
    static int weight(TextRole role); // CSS-style weight: 400, 500, 700

    // Gives a label its role's font; returns the label for chaining.
    static QLabel *apply(QLabel *label, TextRole role);
    static void apply(QWidget *widget, TextRole role);

    static QString styleSheet();
};

} // namespace quintavel::ui
