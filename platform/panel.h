#pragma once

#include <QFrame>
#include <QString>

namespace platform {

// A container with an optional raised bevel and a caption drawn centred
// behind its children. resized() fires on every size change.
class Panel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Raised };

    explicit Panel(QWidget* parent = nullptr, Bevel bevel = Bevel::None);
    void setBevel(Bevel bevel);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

Q_SIGNALS:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
};

}  // namespace platform
