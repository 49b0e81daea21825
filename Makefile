# The two commands: `make play` builds and starts the game, `make test` builds and passes the tests.
.PHONY: play test deps bench fuzz fuzz-build soak tsan

ARGS ?=
# Seconds each fuzz target runs: `make fuzz`, and the short run of `make test`.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 3
# Runs per stage of `make soak` (`make test` plays 3), and runs of the whole game (`make test` plays 2).
SOAK_RUNS ?= 50
SOAK_GAME_RUNS ?= 10

deps:
	@bash scripts/install-deps.sh

play: deps
	cmake --preset release
	cmake --build --preset release --target tessaloom
	./build/release/app/tessaloom $(ARGS)

test: deps
	cmake --workflow --preset test
	$(MAKE) tsan
	$(MAKE) fuzz-build
	FUZZ_SEED=1 bash scripts/fuzz.sh $(FUZZ_SMOKE_SECONDS)

# The TCP client's tests (socket threads, lock-free queues) under ThreadSanitizer.
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

fuzz: fuzz-build
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

bench: deps
	cmake --preset release
	cmake --build --preset release
	for b in build/release/bench/bench_*; do "$$b"; done

soak: deps
	cmake --preset test
	cmake --build --preset test -j 6 --target tests_soak
	SOAK_RUNS=$(SOAK_RUNS) SOAK_GAME_RUNS=$(SOAK_GAME_RUNS) bash scripts/soak.sh
