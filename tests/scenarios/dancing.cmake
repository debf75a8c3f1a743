# The rhythm game's scenarios, included by CMakeLists.txt beside this file.

# A store in which the lasso game's first achievement is earned, so the
# rhythm game's building is open.
set(dc_open "{\"steerstorm\": {\"achievements\": {\"las01\": 100}}}")
set(dc_started "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Played bootjive\", [], [], true]}")
set(dc_died "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Cowboy Died\", [], [], false]}")
set(dc_finished "{\"method\": \"endTimedEventWithParametersJNI\", \"args\": [\"Played bootjive\", [\"End Reason\", \"Score\"], [\"Finished\", \"1300\"]]}")
set(dc_earned "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Achievement Earned\", [\"Key\"], [\"danc01\"], false]}")
set(dc_stack "[\"LevelsMenuScene\", \"LevelLoadingScene\", \"DancingLevelScene\"]")
set(dc_scores "DancingLevelLayer>Node>Label")
set(dc_symbols "DancingLevelLayer>Node>DancingSymbolSprite>DancingSymbolSprite")
# The crosshair over the top of the wheel, as a script's fractions.
set(dc_crosshair "0.5,0.9321")

# One game from the town to its score (see dancing_play.twk): every answer
# on the beat is perfect, so the score runs 10, 30, 60, 100, 150 and then
# 50 a symbol at 5X, through the first stage's 22 symbols and the pause, to
# 1,300 after 26. The dumps before answers show the symbol at the crosshair.
# Run a second time, the script gives the same dumps and screenshots, and so
# the same score.
scenario(dancing_play --script ${scenario_dir}/dancing_play.twk --arg=--seed --arg=1 --expect-exit 0
    "--store-game-state=${dc_open}"
    --same-with=--seed --same-with=1
    --varied-png dancing_wheel.png --varied-png dancing_over.png
    --nodes "dancing_town.json:LevelsMenuLayer>Layer>LocalizedLabel:text=[\"Bootjive\"]"
    --json "dancing_tutorial.json:stack=${dc_stack}"
    --nodes "dancing_tutorial.json:TutorialLayer:class=[\"TutorialLayer\"]"
    --at dancing_tutorial.json:0.8652,0.0835=Skip
    --nodes dancing_waiting.json:TutorialLayer:class=[]
    "--host-calls=dancing_waiting.json:EventWith=[${dc_started}]"
    "--nodes=dancing_started.json:${dc_scores}:text=[\"Best 0\", \"0\", \"1X\"]"
    "--nodes=dancing_started.json:DancingLevelLayer>DancingSymbolSprite:tag=[0, 1, 2, 3, 5]"
    "--nodes=dancing_started.json:${dc_symbols}:tag=[5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5]"
    "--nearest=dancing_first.json:${dc_symbols}:${dc_crosshair}:tag=0"
    "--nodes=dancing_first_answered.json:${dc_scores}:text=[\"Best 0\", \"10\", \"2X\"]"
    "--nearest=dancing_wheel.json:${dc_symbols}:${dc_crosshair}:tag=2"
    "--nodes=dancing_wheel.json:${dc_symbols}:tag=[2, 5, 5, 5, 1, 5, 5, 5, 3, 5, 1, 5]"
    "--nodes=dancing_wheel.json:${dc_scores}:text=[\"Best 0\", \"30\", \"3X\"]"
    "--nodes=dancing_between.json:${dc_scores}:text=[\"Best 0\", \"1,000\", \"5X\"]"
    "--nodes=dancing_between.json:${dc_symbols}:tag=[5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5]"
    "--nearest=dancing_second.json:${dc_symbols}:${dc_crosshair}:tag=1"
    "--nodes=dancing_second_answered.json:${dc_scores}:text=[\"Best 0\", \"1,050\", \"5X\"]"
    "--nodes=dancing_paused.json:PauseLayer>MenuButton:texts=[[\"Town\"], [\"Resume\"]]"
    "--nodes=dancing_paused.json:${dc_scores}:text=[\"Best 0\", \"1,150\", \"5X\"]"
    --at dancing_paused.json:0.683,0.0835=Resume
    --nodes dancing_ready.json:PauseLayer:class=[]
    "--nodes=dancing_ready.json:DancingLevelScene>Label:text=[\"ready\"]"
    "--nodes=dancing_steady.json:DancingLevelScene>Label:text=[\"steady\"]"
    --nodes dancing_resumed.json:DancingLevelScene>Label:text=[]
    "--nearest=dancing_resumed.json:${dc_symbols}:${dc_crosshair}:tag=1"
    "--nodes=dancing_resumed_answered.json:${dc_scores}:text=[\"Best 0\", \"1,200\", \"5X\"]"
    "--nearest=dancing_wrong.json:${dc_symbols}:${dc_crosshair}:tag=2"
    "--nodes=dancing_wrong.json:${dc_scores}:text=[\"Best 0\", \"1,300\", \"5X\"]"
    --nodes dancing_dying.json:GameOverLayer:class=[]
    "--nodes=dancing_dying.json:${dc_scores}:text=[\"Best 0\", \"1,300\", \"5X\"]"
    "--host-calls=dancing_dying.json:EventWith=[${dc_started}, ${dc_died}]"
    "--nodes=dancing_over.json:GameOverLayer>LocalizedLabel:text=[\"Bootjive\", \"Game Over\"]"
    "--nodes=dancing_over.json:GameOverLayer>Label:text=[\"1,300\", \"High score: \", \"1,300\"]"
    "--nodes=dancing_over.json:GameOverLayer>MenuButton:texts=[[\"Town\"], [\"Play again\"]]"
    --at dancing_over.json:0.3171,0.0835=Town
    --game-state dancing_over.json:bootjive.scores.0.score=1300
    --game-state dancing_over.json:stats.cowboys_shot=1
    "--host-calls=dancing_over.json:EventWith=[${dc_started}, ${dc_died}, ${dc_finished}, ${dc_earned}]"
    --json dancing_town_after.json:scene=\"LevelsMenuScene\"
    --json dancing_town_after.json:stack=[\"LevelsMenuScene\"]
    "--nodes=dancing_town_after.json:LevelsMenuLayer>Layer>LocalizedLabel:text=[\"Bootjive\"]")

# A short monkey run from the same store: its random taps, swipes, keys,
# resizes and trips to the background reach the rhythm game and end cleanly.
scenario(monkey_dancing --arg=--monkey --arg=2 --arg=--events --arg=600 --expect-exit 0
    "--store-game-state=${dc_open}"
    --stdout "monkey: seed 2, 600 events played, scenes visited:.* DancingLevelScene")
