#pragma once

#include <QAbstractSpinBox>

namespace platform {

// A whole-number field. Any text may stand while typing; the value is the
// text read as an integer, or the lower limit when it is not one. Setting a
// value clamps it; leaving the field clamps the text. changed() fires on
// every change of the text.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const;
    void setValue(int value);
    void stepBy(int steps) override;

Q_SIGNALS:
    void changed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
};

}  // namespace platform
