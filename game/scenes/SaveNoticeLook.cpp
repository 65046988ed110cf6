#include "game/scenes/SaveNoticeLook.h"

#include "game/scenes/AssetChecks.h"

void SaveNoticeLook::Read(engine::AssetReader& r) {
    _notice.Read(r);
    r.Field("_fontSize", _fontSize);
    r.Field("_textColor", _textColor);
    r.Field("_top", _top);
    r.Field("_size", _size);
    r.Field("_iconSize", _iconSize);
    r.Field("_padding", _padding);
}

void SaveNoticeLook::OnLoaded(engine::AssetReader& r) {
    // An empty notice would tell the player nothing.
    if (_notice.failedText.empty()) r.Fail("_failedText", "must not be empty");
    if (_notice.recoveredText.empty()) r.Fail("_recoveredText", "must not be empty");
    AssetChecks::Colour(r, "_failedColor", _notice.failedColor);
    AssetChecks::Colour(r, "_recoveredColor", _notice.recoveredColor);
    AssetChecks::Positive(r, "_showSeconds", _notice.showSeconds);
    AssetChecks::AtLeast(r, "_fadeSeconds", _notice.fadeSeconds, 0.0f);
    // A fade in and a fade out longer than the whole showing: the notice would never show fully.
    if (!(2.0f * _notice.fadeSeconds <= _notice.showSeconds))
        r.Fail("_fadeSeconds",
               "must be at most half of _showSeconds, found " + AssetChecks::Text(_notice.fadeSeconds));
    AssetChecks::Positive(r, "_fontSize", _fontSize);
    AssetChecks::Colour(r, "_textColor", _textColor);
    AssetChecks::AtLeast(r, "_top", _top, 0.0f);
    AssetChecks::Positive(r, "_size", _size.x);
    AssetChecks::Positive(r, "_size", _size.y);
    AssetChecks::Positive(r, "_iconSize", _iconSize);
    AssetChecks::AtLeast(r, "_padding", _padding, 0.0f);
    // The icon and the margins leave the text no room.
    if (!(_iconSize + 3.0f * _padding < _size.x))
        r.Fail("_size",
               "must be wider than _iconSize and three _padding, found " + AssetChecks::Text(_size.x));
    if (!(_iconSize <= _size.y)) r.Fail("_iconSize", "must be at most the panel's height");
}
