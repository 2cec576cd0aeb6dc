# Front door for building, running and testing Velumi. Every target first makes
# sure the Debian packages it needs are installed (tools/bootstrap.sh).
#   make build / make run   the game alone
#   make test               everything, then every test through CTest
#   make bench              the benchmarks, then runs them
# WERROR=ON (continuous integration) turns compiler warnings into errors.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
PACKAGE_DIR ?= build-package
BUILD_TYPE ?= RelWithDebInfo
BENCH_FORMAT ?= console
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
WERROR ?= OFF

# The nested makes of the build would print every directory they enter.
MAKEFLAGS += --no-print-directory

.PHONY: all bootstrap configure build build-all run test test-sanitize bench tidy assets fuzz install package clean

all: build

bootstrap:
	@tools/bootstrap.sh

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELUMI_WERROR=$(WERROR)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velumi

build-all: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/velumi

# The tests also redraw and re-speak the committed assets (font, espeak-ng).
test: build-all
	@tools/bootstrap.sh test
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Unoptimised and instrumented, the solver's tests run some forty times
# slower: each Qt Test function may take 15 minutes rather than 5.
test-sanitize: bootstrap
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DVELUMI_SANITIZE=ON -DVELUMI_WERROR=$(WERROR)
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=900000 \
	    ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velumi_benches
	@for bench in $(BUILD_DIR)/bench/*/bench_*; do \
	    [ -f "$$bench" ] && [ -x "$$bench" ] || continue; \
	    QT_QPA_PLATFORM=offscreen "$$bench" --benchmark_format=$(BENCH_FORMAT) || exit 1; \
	done

# clang-tidy over the game's own sources, with the compile commands of the build.
tidy: configure
	@tools/bootstrap.sh tidy
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velumi
	@find board solver store game presentation dialogs app -name '*.cpp' | sort | \
	    xargs -P $(JOBS) -n 4 clang-tidy --quiet -p $(BUILD_DIR)

assets:
	@tools/bootstrap.sh assets
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELUMI_BUILD_TOOLS=ON
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velumi_assetgen
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/velumi_assetgen assets
	python3 tools/voicegen/voicegen.py assets/sounds

fuzz:
	@tools/bootstrap.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUMI_FUZZ=ON
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_split_delimited
	$(FUZZ_DIR)/tests/store/fuzz_split_delimited -max_total_time=$(FUZZ_SECONDS)

# Builds only what it installs. DESTDIR stages the installation under another
# root, as packagers do.
install: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velumi_shipped
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, built in a tree of its own (packaging/build_package.sh).
package: bootstrap
	@deb=$$(JOBS=$(JOBS) packaging/build_package.sh $(PACKAGE_DIR)) && \
	    dpkg-deb --field "$$deb" Package Version Architecture Depends && echo "$$deb"

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
