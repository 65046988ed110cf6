/*
 * Keeps a label in step with one currency's amount. It listens to the currency events only while
 * enabled, and both handlers ignore other currencies. A change plays the tween and rewrites the
 * text through Refresh; a refused purchase starts a routine that holds the flash colour for the
 * tween's duration.
 */
#include "game/hud/CurrencyView.h"

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/save/Currency.h"

void CurrencyView::OnCreate() {
    AbstractText::OnCreate();
    if (_text) _defaultColor = _text->GetColor();
}

void CurrencyView::OnEnable() {
    // A flash cut short by a disable must not leave the label red.
    if (_text) _text->SetColor(_defaultColor);
    // Catches up with changes made while the view was disabled and not subscribed.
    Refresh();
    Currency::onValueChanged.Subscribe(this, &CurrencyView::OnValueChange);
    Currency::onNotEnoughCurrency.Subscribe(this, &CurrencyView::OnNotEnoughMoney);
}

void CurrencyView::OnDisable() {
    Currency::onValueChanged.Unsubscribe(this, &CurrencyView::OnValueChange);
    Currency::onNotEnoughCurrency.Unsubscribe(this, &CurrencyView::OnNotEnoughMoney);
}

void CurrencyView::Refresh() {
    if (!_text) return;
    const std::string amount =
        Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(Currency::GetValue(_config.type)));
    std::string shown = _config.str;
    // The search resumes after the inserted amount, so the inserted text is never scanned again
    // and each placeholder is replaced once.
    for (std::size_t at = shown.find("{0}"); at != std::string::npos;
         at = shown.find("{0}", at + amount.size()))
        shown.replace(at, 3, amount);
    _text->SetText(shown);
    if (_config.parent) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_config.parent);
}

void CurrencyView::OnValueChange(CurrencyType type) {
    if (type != _config.type) return;
    if (_config.tween) _config.tween->Execute(true);
    Refresh();
}

// Returns without a tween, which the routine relies on: it uses the tween unchecked.
void CurrencyView::OnNotEnoughMoney(CurrencyType type) {
    if (type != _config.type || !_config.tween) return;
    // The new flash takes over the red period; the old one's colour reset must not cut it short.
    if (_notEnoughCurrencyRoutine.IsRunning()) StopRoutine(_notEnoughCurrencyRoutine);
    _notEnoughCurrencyRoutine = StartRoutine(NotEnoughCurrencyRoutine());
}

engine::Routine CurrencyView::NotEnoughCurrencyRoutine() {
    _config.tween->Execute(true);
    if (_text) _text->SetColor(kFlashColor);
    co_await engine::WaitRealtime(_config.tween->Duration());
    if (_text) _text->SetColor(_defaultColor);
    // Lets go of the handle as the flash ends, so IsFlashing turns false.
    _notEnoughCurrencyRoutine.Reset();
}
