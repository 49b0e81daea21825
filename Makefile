# The two commands: `make play` builds and starts the game, `make test` builds and passes the tests.
.PHONY: play test deps bench

ARGS ?=

deps:
	@bash scripts/install-deps.sh

play: deps
	cmake --preset release
	cmake --build --preset release --target tessaloom
	./build/release/app/tessaloom $(ARGS)

test: deps
	cmake --workflow --preset test

bench: deps
	cmake --preset release
	cmake --build --preset release
	for b in build/release/bench/bench_*; do "$$b"; done
