# make run   - build (release) and start the course
# make test  - debug build with AddressSanitizer and UndefinedBehaviorSanitizer (and the
#              platform's PIANO_ASSERT checks), a short run of the package-file fuzzer
#              (TEST_FUZZ_SECONDS, default 30), then ctest; then the same tests once more in
#              a plain debug build (no sanitizers), whose allocator reuses a freed block at
#              once, as a release build's does
# make bench - the benchmarks (the real window's under a virtual X server)
# make fuzz  - a bounded run of the package-file fuzzer (clang; FUZZ_SECONDS, default 60)
# make monkey - the long monkey run and the thousand-cycle memory growth check
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
DEBUG_DIR := build/debug
PLAIN_DIR := build/plain

.PHONY: run test bench fuzz monkey build deps clean

deps:
	@scripts/deps $(DEPS_FLAGS)

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPIANO_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The course itself opens the store links through xdg-open: its deps are the build's and that.
run: DEPS_FLAGS := --run
run: build
	@scripts/run-course $(RELEASE_DIR)

test:
	@scripts/deps --test --fuzz
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug -DPIANO_SANITIZE=ON -DPIANO_WERROR=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)
	@PIANO_WERROR=ON $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
	ctest --test-dir $(DEBUG_DIR) --output-on-failure -j $(JOBS)
	cmake -S . -B $(PLAIN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPIANO_SANITIZE=OFF -DPIANO_WERROR=ON
	cmake --build $(PLAIN_DIR) -j $(JOBS)
	ctest --test-dir $(PLAIN_DIR) --output-on-failure -j $(JOBS)

# Google Benchmark figures of the course (release build).
bench:
	@scripts/deps --bench
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DPIANO_TESTS=OFF -DPIANO_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/*_bench; do echo "== $$b"; \
	  case $$b in \
	    *window_cpu_bench | *window_click_sound_bench | *window_memory_bench | *window_start_bench) SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" $$b ;; \
	    *) $$b ;; \
	  esac; done

# The package-file reader under libFuzzer (clang build in build/fuzz), for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 30
fuzz:
	@scripts/deps --fuzz
	@scripts/fuzz $(FUZZ_SECONDS)

# The monkey over the whole course for MONKEY_EVENTS events in every simulator set-up,
# then GROWTH_CYCLES open, close, re-open and unload cycles over every slot and drill.
# A release build (-O2) that keeps its assertions, the platform's PIANO_ASSERT checks too
# (no NDEBUG), in build/monkey; the short runs under AddressSanitizer and LeakSanitizer are
# part of `make test`. A failure prints its seed and event: replay it with MONKEY_SEED=N
# MONKEY_EVENTS=E.
MONKEY_EVENTS ?= 500000
GROWTH_CYCLES ?= 1000
monkey:
	@scripts/deps --test
	cmake -S . -B build/monkey -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -g"
	cmake --build build/monkey -j $(JOBS) --target monkey_tests growth_tests
	MONKEY_EVENTS=$(MONKEY_EVENTS) build/monkey/monkey_tests --gtest_filter='SimulatorSetUps/*'
	GROWTH_CYCLES=$(GROWTH_CYCLES) build/monkey/growth_tests

clean:
	rm -rf build
