# The two everyday commands: `make run` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
# Where `make install` puts the client: the user's own applications by default.
PREFIX  ?= $(HOME)/.local
# Extra cache settings for the first configure of $(BUILD), e.g. CMAKE_ARGS=-DQV_LINE_TABLES_ONLY=ON.
CMAKE_ARGS ?=
export CCACHE_BASEDIR   := $(CURDIR)
# Debug info names the build folder, so by default ccache keys every compile on it and a clone in
# another folder never hits. Without that key a cached object keeps the folder name of the build that
# stored it in its debug info; the code is the same.
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE   ?= 5G

.PHONY: setup configure build test run screenshot screenshots bench bench-long install clean

setup:
	@scripts/setup.sh

configure: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

run: build
	scripts/run.sh $(BUILD)

screenshot: build
	scripts/screenshot.sh $(BUILD)

# The pictures of the screens that the tests named Pictures_* write, for a person to look at.
screenshots: build
	scripts/screenshots.sh $(BUILD)

bench: build
	scripts/bench.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The client's resident memory over a long run on the trading tab (about 45 minutes).
bench-long: build
	scripts/bench.sh $(BUILD) --long

clean:
	rm -rf $(BUILD)
