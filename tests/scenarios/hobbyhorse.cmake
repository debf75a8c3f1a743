# The hobby-horse runner, from a store in which it is unlocked.
set(hh_unlocked "{\"shooting_gallery\": {\"achievements\": {\"sg01\": 100}}}")
set(hh_started "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Played hoofwhirl\", [], [], true]}")
set(hh_died "{\"method\": \"logEventWithParametersTimedJNI\", \"args\": [\"Cowboy Died\", [], [], false]}")
set(hh_first "${hh_started}, {\"method\": \"endTimedEventWithParametersJNI\", \"args\": [\"Played hoofwhirl\", [\"End Reason\", \"Score\"], [\"Finished\", \"9\"]]}, ${hh_died}")
set(hh_second "${hh_started}, {\"method\": \"endTimedEventWithParametersJNI\", \"args\": [\"Played hoofwhirl\", [\"End Reason\", \"Score\"], [\"Finished\", \"21\"]]}, ${hh_died}")
set(hh_score "HobbyHorseLevelLayer>Label")
set(hh_stack "[\"LevelsMenuScene\", \"LevelLoadingScene\", \"HobbyHorseLevelScene\"]")

# Two games through the real binary: the first ends at the first cactus, the
# second jumps it, pauses and resumes, and falls into the first gap; each
# game over records its score, its metres and one dead cowboy; back in the
# town the window is portrait again, and scores short of the first
# achievement do not ask for a rating. Run again from the same seed, it
# gives the same course, screenshots and dumps.
scenario(hobbyhorse_play --script ${scenario_dir}/hobbyhorse_play.twk --arg=--seed --arg=1 --expect-exit 0
    "--store-game-state=${hh_unlocked}"
    --varied-png hh_jump.png --varied-png hh_over.png
    "--contrast=hh_jump.png:hh_jump.json:^[0-9]+ m$"
    --same-with=--seed --same-with=1
    --json hh_town_before.json:tree.size=[1536,2048]
    --nodes "hh_town_before.json:LevelsMenuLayer>Layer>LocalizedLabel:text=[\"Hoofwhirl\"]"
    --json "hh_tutorial.json:stack=${hh_stack}"
    --json hh_tutorial.json:tree.size=[2048,1536]
    --at hh_tutorial.json:0.9233,0.0833=Skip
    --nodes "hh_over_first.json:GameOverLayer>Label:text=[\"9 m\", \"High score: \", \"9 m\"]"
    --at "hh_over_first.json:0.6372,0.0833=Play again"
    --game-state hh_over_first.json:hoofwhirl.scores.0.score=9
    --game-state hh_over_first.json:stats.metres_run=9
    "--host-calls=hh_over_first.json:EventWith=[${hh_first}]"
    --nodes hh_restarted.json:GameOverLayer:class=[]
    --nodes "hh_restarted.json:${hh_score}:text=[\"0 m\"]"
    "--host-calls=hh_restarted.json:EventWith=[${hh_first}, ${hh_started}]"
    --nodes "hh_jump.json:${hh_score}:text=[\"14 m\"]"
    --nodes "hh_paused.json:PauseLayer>MenuButton:texts=[[\"Town\"], [\"Resume\"]]"
    --at hh_paused.json:0.6372,0.0833=Resume
    --nodes "hh_ready.json:HobbyHorseLevelScene>Label:text=[\"ready\"]"
    --nodes "hh_steady.json:HobbyHorseLevelScene>Label:text=[\"steady\"]"
    --nodes "hh_resumed.json:HobbyHorseLevelScene>Label:text=[\"play\"]"
    --nodes hh_resumed.json:GameOverLayer:class=[]
    --nodes "hh_over_second.json:GameOverLayer>Label:text=[\"21 m\", \"High score: \", \"21 m\"]"
    --at hh_over_second.json:0.3628,0.0833=Town
    --game-state hh_over_second.json:hoofwhirl.scores.0.score=21
    --game-state hh_over_second.json:hoofwhirl.scores.1.score=9
    --game-state hh_over_second.json:stats.metres_run=30
    "--host-calls=hh_over_second.json:EventWith=[${hh_first}, ${hh_second}]"
    --json hh_town.json:stack=[\"LevelsMenuScene\"]
    "--host-calls=hh_town.json:openAppRatingDialogJNI=[]"
    --json hh_town.json:tree.size=[1536,2048])

# A game past 300 metres from recorded jumps: the first achievement is
# stored, the town shows the rating prompt once, and the coin shooter opens.
set(hh_rating "{\"method\": \"openAppRatingDialogJNI\", \"args\": [\"Enjoying Tumblewick?\", \"Would you rate the game? It only takes a moment.\", \"No, thanks\", \"Rate it\"]}")
scenario(hobbyhorse_long --script ${scenario_dir}/hobbyhorse_long.twk --arg=--seed --arg=1 --expect-exit 0
    "--store-game-state=${hh_unlocked}"
    --varied-png hh_long_run.png --varied-png hh_long_over.png
    "--contrast=hh_long_run.png:hh_long_run.json:^[0-9]+ m$"
    --game-state hh_long_over.json:hoofwhirl.scores.0.score=311
    --game-state hh_long_over.json:hoofwhirl.achievements.hh01=100
    --nodes "hh_long_over.json:GameOverLayer>Label:text=[\"311 m\", \"High score: \", \"311 m\"]"
    --at hh_long_over.json:0.3628,0.0833=Town
    "--host-calls=hh_long_over.json:openAppRatingDialogJNI=[]"
    "--host-calls=hh_long_town.json:openAppRatingDialogJNI=[${hh_rating}]"
    --json "hh_long_town.json:settings.kRatingAskedKey=\"true\""
    --nodes "hh_long_coins.json:LevelsMenuLayer>Layer>LocalizedLabel:text=[\"Coin Tosser\"]"
    --json "hh_long_coins_entered.json:stack=[\"LevelsMenuScene\", \"LevelLoadingScene\", \"CoinShootingLevelScene\"]")

# The monkey plays on from the runner's first gallop (the script leads it
# there): its taps jump, its back key pauses, its swipes and resizes land on
# the course; the run ends cleanly.
scenario(hobbyhorse_monkey --script ${scenario_dir}/hobbyhorse_enter.twk --arg=--monkey --arg=3 --arg=--events
    --arg=400 "--store-game-state=${hh_unlocked}" --expect-exit 0
    --stdout "monkey: seed 3, 400 events played, scenes visited: HobbyHorseLevelScene")
