#pragma once
// The menu row's templates: `UIMenuBottle` (a level's bottle: the current level's picture and any other
// level's, both from the menu's bottle previews, the popping cork of the current level, the cork that closes
// a level ahead and the number) and `UIMenuDot` (a separator dot). Sizes and colours from the menu scene's
// asset.

class MenuTemplates {
public:
    static constexpr const char* kBottleName = "UIMenuBottle";
    static constexpr const char* kDotName = "UIMenuDot";
    /// The identifiers of the menu's two bottle previews, by which the pictures find them.
    static constexpr const char* kChosenBottlePreviewId = "Menu Chosen Bottle";
    static constexpr const char* kBottlePreviewId = "Menu Bottle";

    /// Reads the menu scene's asset (a bad file is logged, its defaults stand in) and registers both.
    static void Register();
};
