#pragma once

#include <QComboBox>
#include <QtGlobal>

namespace platform {

// A drop-down of the 50 colours of the colour table that a user may pick
// (all but clDefault and clNone), each with a swatch and its identifier.
// A colour it does not offer can still be held: the box then shows no
// selection and color() keeps returning it, so a save writes it back as read.
class ColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);

    quint32 color() const { return color_; }
    void setColor(quint32 color);

    // The colour a swatch shows; desktop-scheme colours follow the palette.
    static QColor toQColor(quint32 color, const QPalette& palette);

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintSwatches();
    quint32 color_ = 0;
};

}  // namespace platform
