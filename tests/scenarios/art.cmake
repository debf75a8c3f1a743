# The art a player sees: screenshots of the town, the menu sheet and its
# pages and the shooting gallery's screens (tutorial, play with an outlaw
# drawing, a damsel, a bottle and a half-empty chamber, pause, are you sure,
# game over), each label over art checked for contrast against the pixels
# behind it, and every screen for being drawn.
scenario(art_screens --script ${scenario_dir}/art.twk --arg=--seed --arg=1 --expect-exit 0
    --varied-png art_town_home.png --varied-png art_town_games.png --varied-png art_menu_sheet.png
    --varied-png art_settings.png --varied-png art_credits.png --varied-png art_achievements.png
    --contrast "art_menu_sheet.png:art_menu_sheet.json:Statistics|Achievements|Settings|Credits|Done"
    --contrast "art_settings.png:art_settings.json:Done"
    --contrast "art_credits.png:art_credits.json:Done|Credits|Marrowdune|Lanternfish Studio|Hollow Reed Audio|Our own engine|DejaVu, Noto Emoji, Font Awesome|Developed by|Animated by|Sound by|Created using|Fonts by"
    --contrast "art_achievements.png:art_achievements.json:Done|.* Champion"
    --contrast "art_town_games.png:art_town_games.json:Shooting Gallery")
scenario(art_gallery_screens --script ${scenario_dir}/art_gallery.twk --arg=--seed --arg=1 --expect-exit 0
    --varied-png art_tutorial.png --varied-png art_field.png --varied-png art_paused.png --varied-png art_sure.png
    --varied-png art_over.png
    --contrast "art_tutorial.png:art_tutorial.json:Next|Shooting Gallery|Tap an outlaw.*"
    --contrast "art_field.png:art_field.json:[0-9]+|[0-9]+X"
    --contrast "art_paused.png:art_paused.json:Town|Resume|Paused|Shooting Gallery"
    --contrast "art_sure.png:art_sure.json:Town|Resume|Are you sure\\?"
    --contrast "art_over.png:art_over.json:Town|Play again|Game Over|Shooting Gallery"
    --nodes "art_field.json:ShootingGalleryLevelLayer>Node>AnimatedSprite>Sprite>Sprite:size=[[150.0, 50.0]]"
    --nodes "art_over.json:GameOverLayer>LocalizedLabel:text=[\"Shooting Gallery\", \"Game Over\"]"
    --nodes "art_sure.json:PauseLayer>ColorLayer>LocalizedLabel:text=[\"Are you sure?\"]")

# No two icon buttons of one screen are drawn from the same picture.
add_test(NAME art_icon_pictures_differ
    COMMAND Python3::Interpreter ${scenario_dir}/icon_pictures.py ${CMAKE_SOURCE_DIR}/assets/manifest.json)
set_tests_properties(art_icon_pictures_differ PROPERTIES PASS_REGULAR_EXPRESSION "PASS" FAIL_REGULAR_EXPRESSION "FAIL")
