# The art a player sees: screenshots of the town, the menu sheet and its
# pages and the shooting gallery's screens, each label over art checked for
# contrast against the pixels behind it, and every screen for being drawn.
scenario(art_screens --script ${scenario_dir}/art.twk --arg=--seed --arg=1 --expect-exit 0
    --varied-png art_town_home.png --varied-png art_town_games.png --varied-png art_menu_sheet.png
    --varied-png art_settings.png --varied-png art_credits.png --varied-png art_achievements.png
    --varied-png art_tutorial.png --varied-png art_field.png --varied-png art_paused.png --varied-png art_sure.png
    --contrast "art_menu_sheet.png:art_menu_sheet.json:Statistics|Achievements|Settings|Credits|Done"
    --contrast "art_settings.png:art_settings.json:Done"
    --contrast "art_credits.png:art_credits.json:Done|Marrowdune|Lanternfish Studio|Hollow Reed Audio|Our own engine"
    --contrast "art_achievements.png:art_achievements.json:Done|.* Champion"
    --contrast "art_town_games.png:art_town_games.json:Shooting Gallery"
    --contrast "art_tutorial.png:art_tutorial.json:Next|Shooting Gallery|Tap an outlaw.*"
    --contrast "art_paused.png:art_paused.json:Town|Resume|Paused|Shooting Gallery"
    --contrast "art_sure.png:art_sure.json:Town|Resume|Are you sure\\?"
    --nodes "art_sure.json:PauseLayer>ColorLayer>LocalizedLabel:text=[\"Are you sure?\"]")
