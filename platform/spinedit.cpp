/*
 * Keeps the number only as text in the line edit: value() parses it afresh, and typing, steps and
 * setValue() all end there, so textChanged alone drives changed(). Limits apply on setting,
 * stepping and losing focus, not while typing.
 */
#include "platform/spinedit.h"

#include <QLineEdit>
#include <algorithm>

namespace platform {
namespace {

bool parseInt(const QString& text, int& out) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok) out = v;
    return ok;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::setRange(int minimum, int maximum) {
    min_ = minimum;
    // std::clamp() needs ordered limits, so setRange(5, 3) gives 5 to 5. The text stays as it is.
    max_ = std::max(minimum, maximum);
}

int SpinEdit::value() const {
    int v = min_;
    return parseInt(text(), v) ? v : min_;
}

void SpinEdit::setValue(int value) {
    const QString text = QString::number(std::clamp(value, min_, max_));
    if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps) {
    // Widened so a typed number near the int limit cannot overflow. With limits 0 to 100, a typed
    // 150 stepped by -1 gives 149, then 100.
    const long long v = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(v, min_, max_)));
    selectAll();
}

QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // Leaving the field brings a value outside the limits to the nearer one.
    int v = 0;
    // Done before the base class emits editingFinished(), so its listeners read the clamped value.
    // Text that is no integer stays.
    if (parseInt(text(), v) && (v < min_ || v > max_)) setValue(v);
    QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace platform
