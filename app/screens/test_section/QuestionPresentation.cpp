/*
 * Builds the small widgets that question and answer screens put into their columns. Text and
 * picture requests are first checked for "nil", which yields an empty widget instead of a null
 * pointer. Text goes through one label helper, so wrapping and theme roles stay uniform. Pictures
 * go into a box that sizes itself again whenever the window changes or the image finishes loading
 * or fails.
 */
#include "screens/test_section/QuestionPresentation.h"

#include "ui/NetworkImage.h"
#include "ui/Responsive.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace quintavel::screens {

namespace {

// A column with a fixed gap above its content.
QWidget *gapThen(QWidget *context, int gap, QWidget *content)
{
    // A caller may pass no content and add it to the box's layout later; that way the content can
    // be created with the box as its parent.
    auto *box = new QWidget(context);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(gap);
    if (content)
        column->addWidget(content);
    return box;
}

QLabel *textLabel(const QString &text, const char *objectName, ui::TextRole role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    // Plain text keeps Qt from guessing at rich text, so content such as "<b>" is shown as
    // written.
    label->setTextFormat(Qt::PlainText);
    ui::Theme::apply(label, role);
    return label;
}

// The picture box follows the window's width.
class QuestionImage : public QWidget {
public:
    QuestionImage(const QUrl &url, int maxHeight, QWidget *parent) : QWidget(parent), m_maxHeight(maxHeight)
    {
        setObjectName(QStringLiteral("questionImage"));
        // A plain widget does not fill its own background; this flag makes it paint the palette's
        // window colour, set to white below.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        m_image = new ui::NetworkImage(url, QStringLiteral("Failed to load image"), this);
        row->addWidget(m_image, 0, Qt::AlignCenter);
        // Sizes the box before any signal arrives, so the page has room for the picture from the
        // start.
        fit(ui::Responsive::instance().windowSize());
        connect(&ui::Responsive::instance(), &ui::Responsive::changed, this, &QuestionImage::fit);
        // The height depends on the picture's size, which is known once it has loaded, so both
        // outcomes fit the box again.
        connect(m_image, &ui::NetworkImage::loaded, this,
                [this] { fit(ui::Responsive::instance().windowSize()); });
        connect(m_image, &ui::NetworkImage::failed, this,
                [this] { fit(ui::Responsive::instance().windowSize()); });
    }

private:
    // As wide as the window allows; the picture's own proportions, up to the height limit,
    // once it is there (the image paints itself centred within that box).
    void fit(QSize window)
    {
        // A window narrower than the margin would give a negative width.
        const int width = qMax(0, window.width() - QuestionPresentation::kImageSideMargin);
        int height = kIndicatorHeight;
        const QSize picture = m_image->pictureSize();
        // In a window 850 wide the box is 800 wide. A picture of 1000 by 400 then gets a height of
        // 320, while one of 600 by 900 would need 1200 and is held at m_maxHeight, 400 by default.
        // The check for an empty size also prevents a division by zero.
        if (!picture.isEmpty())
            height = qMin(m_maxHeight, qRound(double(width) * picture.height() / picture.width()));
        m_image->setFixedSize(width, height);
        setFixedHeight(height);
    }

    static constexpr int kIndicatorHeight = 120; // room for the ring or the failure text

    int m_maxHeight;
    ui::NetworkImage *m_image;
};

} // namespace

QWidget *QuestionPresentation::nothing(QWidget *context)
{
    auto *empty = new QWidget(context);
    empty->setObjectName(QStringLiteral("nothing"));
    empty->setFixedSize(0, 0);
    return empty;
}

QWidget *QuestionPresentation::showText(const QString &text, QWidget *context, bool bold)
{
    if (isNothing(text))
        return nothing(context);
    QString shown = text;
    // The content carries a backslash followed by the letter n, not a real line break.
    shown.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    auto *label = textLabel(shown, bold ? "questionTitle" : "questionText", ui::TextRole::DisplayMedium, context);
    if (bold) {
        // Must follow textLabel, which has already applied the theme's font; set earlier, the
        // title look would be overwritten.
        QFont font = ui::Theme::font(ui::TextRole::DisplayMedium);
        font.setPixelSize(21);
        font.setWeight(QFont::Bold);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: black;"));
    }
    return label;
}

QWidget *QuestionPresentation::showImage(const QString &url, QWidget *context, int maxHeight)
{
    // Just "nil" counts as no picture; an empty address still gets an image box.
    if (isNothing(url))
        return nothing(context);
    return new QuestionImage(QUrl(url), maxHeight, context);
}

QWidget *QuestionPresentation::showAnswerText(QWidget *context, const QString &answer)
{
    auto *box = gapThen(context, 15, nullptr);
    // The box is made first so that the label can have it as parent; the label then lands below
    // the gap.
    box->layout()->addWidget(textLabel(QStringLiteral("คำตอบที่ถูกต้องคือ ") + answer, "answerText",
                                       ui::TextRole::DisplayMedium, box));
    return box;
}

QWidget *QuestionPresentation::showNextQuestionText(const QString &title, QWidget *context)
{
    auto *box = gapThen(context, 25, nullptr);
    box->setObjectName(QStringLiteral("nextQuestionGap"));
    // The comparison is exact, and the last question still gets the gap, without the hint.
    if (title != QStringLiteral("Question 100")) {
        auto *hint = textLabel(QStringLiteral("เลื่อนขวาเพื่อดูข้อถัดไป"), "nextQuestionHint",
                               ui::TextRole::BodyMedium, box);
        hint->setAlignment(Qt::AlignCenter);
        box->layout()->addWidget(hint);
    }
    return box;
}

} // namespace quintavel::screens
