# The coin shooter's scenarios, included by CMakeLists.txt beside this file.

# A store in which the runner's first achievement is earned, so the coin
# shooter's building is open: {"hoofwhirl": {"achievements": {"hh01": 100}}}.
set(coins_open_store "--store=game_state=eyJob29md2hpcmwiOiB7ImFjaGlldmVtZW50cyI6IHsiaGgwMSI6IDEwMH19fQ==")

# One game from the town with a fixed seed, over the street scenery (which
# the scores cover shows too until the first reload): five hits on two
# coins, a pause and its count-down, the coins left to land, the game-over
# menu with the score stored and the timed analytics event ended as
# finished, and play again starting a new game at 0X.
set(coins_started "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Played coin_shooter\", [], [], true]}")
set(coins_finished "{\"method\": \"endTimedEventWithParametersJNI\", \"args\": [\"Played coin_shooter\", [\"End Reason\", \"Score\"], [\"Finished\", \"6\"]]}")
set(coins_scores "CoinShootingLevelLayer>Node>Label")
scenario(coins_play --script ${scenario_dir}/coins_play.twk --arg=--seed --arg=1 ${coins_open_store} --expect-exit 0
    --varied-png coins_field.png --varied-png coins_over.png
    --contrast "coins_field.png:coins_field.json:[0-9]+X?"
    --json "coins_tutorial.json:stack=[\"LevelsMenuScene\", \"LevelLoadingScene\", \"CoinShootingLevelScene\"]"
    --json coins_tutorial.json:settings.Tutorial_coin_shooter=\"true\"
    --nodes "coins_tutorial.json:TutorialLayer:class=[\"TutorialLayer\"]"
    --nodes coins_waiting.json:TutorialLayer:class=[]
    --nodes coins_waiting.json:PauseLayer:class=[]
    --nodes "coins_waiting.json:${coins_scores}:text=[\"Best 0\", \"0\", \"0X\"]"
    --nodes coins_waiting.json:CoinShootingLevelLayer>CowboyCoinTosser:class=[]
    --nodes coins_waiting.json:CoinShootingLevelLayer>ColorLayer>Sprite:class=[\"Sprite\"]
    --nodes coins_waiting.json:CoinShootingLevelLayer>ColouredNode>Sprite:class=[\"Sprite\"]
    --host-calls "coins_waiting.json:EventWith=[${coins_started}]"
    --nodes "coins_field.json:CoinShootingLevelLayer>CoinSprite:class=[\"CoinSprite\", \"CoinSprite\"]"
    --nodes coins_field.json:CoinShootingLevelLayer>ColorLayer>Sprite:class=[\"Sprite\"]
    --nodes coins_field.json:CoinShootingLevelLayer>ColouredNode>Sprite:class=[]
    --nodes "coins_field.json:CoinShootingLevelLayer>CoinArrowIndicator:class=[\"CoinArrowIndicator\"]"
    --nodes "coins_field.json:${coins_scores}:text=[\"Best 0\", \"4\", \"2X\"]"
    --nodes "coins_paused.json:PauseLayer>MenuButton:texts=[[\"Town\"], [\"Resume\"]]"
    --nodes "coins_paused.json:${coins_scores}:text=[\"Best 0\", \"6\", \"2X\"]"
    --at coins_paused.json:0.683,0.0835=Resume
    --nodes coins_ready.json:PauseLayer:class=[]
    --nodes "coins_ready.json:CoinShootingLevelScene>Label:text=[\"ready\"]"
    --nodes "coins_steady.json:CoinShootingLevelScene>Label:text=[\"steady\"]"
    --nodes "coins_over.json:CoinShootingLevelScene>GameOverLayer:class=[\"GameOverLayer\"]"
    --nodes "coins_over.json:GameOverLayer>LocalizedLabel:text=[\"Coin Tosser\", \"Game Over\"]"
    --nodes "coins_over.json:GameOverLayer>MenuButton:texts=[[\"Town\"], [\"Play again\"]]"
    --at "coins_over.json:0.6829,0.0835=Play again"
    --game-state coins_over.json:coin_shooter.scores.0.score=6
    --game-state coins_over.json:stats.coins_shot=5
    --host-calls "coins_over.json:EventWith=[${coins_started}, ${coins_finished}]"
    --nodes coins_restarted.json:GameOverLayer:class=[]
    --nodes "coins_restarted.json:${coins_scores}:text=[\"Best 6\", \"0\", \"0X\"]"
    --host-calls "coins_restarted.json:EventWith=[${coins_started}, ${coins_finished}, ${coins_started}]"
    --nodes "coins_again.json:CoinShootingLevelLayer>CoinSprite:class=[\"CoinSprite\"]"
    --nodes "coins_again.json:${coins_scores}:text=[\"Best 6\", \"0\", \"1X\"]")

# The monkey plays on from the coin shooter's first reload (the script leads
# it there): random taps, drags, swipes, keys, trips to the background and
# resizes in and around the game, exit 0.
scenario(coins_monkey --script ${scenario_dir}/coins_enter.twk --arg=--monkey --arg=5 --arg=--events --arg=300
    ${coins_open_store} --expect-exit 0
    --stdout "monkey: seed 5, 300 events played, scenes visited: CoinShootingLevelScene")
