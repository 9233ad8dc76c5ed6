#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace quintavel::screens {

// The profile card: the learner's picture in a circle, and below it the name beside the
// "Show ID" button, which opens the id dialog.
class ProfileImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 120;

    ProfileImage(const QString &imageAddress, const QString &name, const QString &userId,
                 QWidget *parent = nullptr);

    QPushButton *showIdButton() const { return m_showId; }

    // The id dialog: "My ID" and the id; "ปิด" closes it, "คัดลอก" puts exactly the id
    // on the clipboard and says "Copied to Clipboard". A tap outside closes it.
    void showID();

private:
    QString m_userId;
    QPushButton *m_showId;
};

} // namespace quintavel::screens
