# The lasso game's scenarios, included by CMakeLists.txt beside this file.

# A store in which the coin shooter's first achievement, and so the lasso
# game, is earned.
set(lasso_open_store --store-game-state "{\"coin_shooter\": {\"achievements\": {\"cs01\": 100}}}")

# One game from the town into the lasso game and back, with a fixed seed
# (see lasso_play.twk): right-handed, the cowboy bottom right and the pause
# button bottom left; a double catch with its gold total, a miss, a pause
# mid-aim, an escape, the score among the stored top scores and the timed
# analytics event ended as finished, the window turned to landscape and
# back. Screenshots of the aim, the caught total, the missed loop on the
# ground and the game-over menu.
set(lasso_started "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Played steerstorm\", [], [], true]}")
set(lasso_finished "{\"method\": \"endTimedEventWithParametersJNI\", \"args\": [\"Played steerstorm\", [\"End Reason\", \"Score\"], [\"Finished\", \"8\"]]}")
set(lasso_turned "{\"method\": \"setOrientationJNI\", \"args\": [true]}")
set(lasso_returned "{\"method\": \"setOrientationJNI\", \"args\": [false]}")
set(lasso_scores "LassoLevelLayer>Label")
set(lasso_grey "[96, 96, 96, 255]")
set(lasso_light "[180, 180, 180, 255]")
set(lasso_gold "[223, 194, 0, 255]")
scenario(lasso_play --script ${scenario_dir}/lasso_play.twk --arg=--seed --arg=1 --expect-exit 0
    ${lasso_open_store}
    --varied-png lasso_aim.png --varied-png lasso_caught.png --varied-png lasso_miss.png
    --varied-png lasso_over.png
    "--nodes=lasso_town.json:LevelsMenuLayer>Layer>LocalizedLabel:text=[\"Steerstorm\"]"
    "--json=lasso_tutorial.json:stack=[\"LevelsMenuScene\", \"LevelLoadingScene\", \"LassoLevelScene\"]"
    "--json=lasso_tutorial.json:tree.size=[2048.0, 1536.0]"
    --at lasso_tutorial.json:0.9233,0.0833=Skip
    "--host-calls=lasso_tutorial.json:Orientation|EventWith=[${lasso_turned}, ${lasso_started}]"
    --nodes lasso_field.json:TutorialLayer:class=[]
    "--nodes=lasso_field.json:${lasso_scores}:text=[\"0\", \"Best 0\", \"1X\"]"
    "--nodes=lasso_field.json:LassoSprite:class=[\"LassoSprite\", \"LassoSprite\", \"LassoSprite\", \"LassoSprite\"]"
    "--nodes=lasso_field.json:LassoLevelLayer>Node>LassoCowboySprite:position=[[2048, 0]]"
    "--nodes=lasso_field.json:LassoLevelLayer>RoundButton:position=[[60, 60]]"
    "--nodes=lasso_aim.json:LassoNode:class=[\"LassoNode\"]"
    "--nodes=lasso_aim.json:LassoNode/Sprite:class=[\"Sprite\", \"Sprite\", \"Sprite\", \"Sprite\", \"Sprite\"]"
    "--nodes=lasso_double.json:${lasso_scores}:text=[\"8\", \"Best 0\", \"2X\"]"
    "--nodes=lasso_double.json:LassoLoopSprite:class=[]"
    "--nodes=lasso_double_label.json:${lasso_scores}:text=[\"8\", \"Best 0\", \"2X\", \"+8\"]"
    "--nodes=lasso_double_label.json:${lasso_scores}:colour=[${lasso_grey}, ${lasso_light}, ${lasso_grey}, ${lasso_gold}]"
    "--contrast=lasso_caught.png:lasso_caught.json:[0-9]+|[0-9]+X"
    "--nodes=lasso_miss.json:${lasso_scores}:text=[\"8\", \"Best 0\", \"1X\"]"
    "--nodes=lasso_miss.json:LassoLoopSprite:class=[\"LassoLoopSprite\"]"
    "--nodes=lasso_paused.json:PauseLayer>MenuButton:texts=[[\"Town\"], [\"Resume\"]]"
    --nodes lasso_paused.json:LassoNode:class=[]
    "--nodes=lasso_paused.json:LassoLoopSprite:class=[\"LassoLoopSprite\"]"
    --at lasso_paused.json:0.6372,0.0833=Resume
    "--nodes=lasso_ready.json:LassoLevelScene>Label:text=[\"ready\"]"
    "--nodes=lasso_steady.json:LassoLevelScene>Label:text=[\"steady\"]"
    "--nodes=lasso_thrown.json:LassoLoopSprite:class=[\"LassoLoopSprite\", \"LassoLoopSprite\"]"
    "--nodes=lasso_over.json:LassoLevelScene>GameOverLayer:class=[\"GameOverLayer\"]"
    "--nodes=lasso_over.json:GameOverLayer>LocalizedLabel:text=[\"Steerstorm\", \"Game Over\"]"
    "--nodes=lasso_over.json:GameOverLayer>MenuButton:texts=[[\"Town\"], [\"Play again\"]]"
    "--nodes=lasso_over.json:${lasso_scores}:text=[\"8\", \"Best 8\", \"1X\"]"
    --at lasso_over.json:0.3623,0.0833=Town
    --game-state lasso_over.json:steerstorm.scores.0.score=8
    --game-state lasso_over.json:steerstorm.achievements.las07=0.04
    "--host-calls=lasso_over.json:EventWith=[${lasso_started}, ${lasso_finished}]"
    "--json=lasso_back.json:stack=[\"LevelsMenuScene\"]"
    "--json=lasso_back.json:tree.size=[1536.0, 2048.0]"
    "--host-calls=lasso_back.json:Orientation=[${lasso_turned}, ${lasso_returned}]")

# Left-handed play (the setting and the seen tutorial stored): the cowboy
# and the lasso's hand bottom left, the pause button bottom right, and a
# drag that throws a loop.
scenario(lasso_left_handed --script ${scenario_dir}/lasso_left_handed.twk --arg=--seed --arg=1 --expect-exit 0
    ${lasso_open_store} --store GameSettingsLeftHanded=true --store Tutorial_steerstorm=true
    --varied-png lasso_left_aim.png
    --nodes lasso_left_field.json:TutorialLayer:class=[]
    "--nodes=lasso_left_field.json:LassoLevelLayer>Node>LassoCowboySprite:position=[[0, 0]]"
    "--nodes=lasso_left_field.json:LassoLevelLayer>RoundButton:position=[[1988, 60]]"
    "--nodes=lasso_left_aim.json:LassoLevelLayer>Node>LassoNode:position=[[160, 200]]"
    "--nodes=lasso_left_aim.json:LassoLevelLayer>Node>LassoLoopSprite:class=[]"
    "--nodes=lasso_left_thrown.json:LassoLevelLayer>Node>LassoLoopSprite:class=[\"LassoLoopSprite\"]"
    "--contrast=lasso_left_aim.png:lasso_left_aim.json:[0-9]+|[0-9]+X")

# The monkey from a store in which the lasso game is open: this seed reaches
# the game within its events (touches, drags, the back key, turns of the
# window while it plays), and the run ends cleanly.
scenario(lasso_monkey --arg=--monkey --arg=1 --arg=--events --arg=300 ${lasso_open_store} --expect-exit 0
    --stdout "monkey: seed 1, 300 events played, scenes visited:.* LassoLevelScene")
