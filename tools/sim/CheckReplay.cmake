# The same seed must give the same digest in another process, and another seed a different one.
function(play seed result)
  execute_process(COMMAND ${SIM} --town LuckyTown --level Level1 --player greedy --runs 1 --seed ${seed}
    OUTPUT_VARIABLE line COMMAND_ERROR_IS_FATAL ANY)
  string(JSON digest GET "${line}" digest)
  set(${result} ${digest} PARENT_SCOPE)
endfunction()

play(7 first)
play(7 again)
play(8 other)
if(NOT first STREQUAL again OR first STREQUAL other)
  message(FATAL_ERROR "Seed 7 gave ${first} and ${again}; seed 8 gave ${other}")
endif()
