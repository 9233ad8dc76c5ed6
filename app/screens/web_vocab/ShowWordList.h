#pragma once

#include <QWidget>

namespace quintavel::ui { class IconButton; }

namespace quintavel::screens {

class WordListView;

// A plain white page of words: a close button at the top right over the word list.
class ShowWordList : public QWidget {
    Q_OBJECT
public:
    explicit ShowWordList(const QStringList &words, QWidget *parent = nullptr);
    WordListView *list() const { return m_list; }
    ui::IconButton *closeButton() const { return m_close; }

private:
    ui::IconButton *m_close;
    WordListView *m_list;
};

} // namespace quintavel::screens
