// Schedules review sequences with ts-fsrs, an independent FSRS-6 implementation, for the
// cross-check of the C++ scheduler. Reads {"sequences": [{"start", "reviews": [{"at",
// "grade"}]}]} on standard input (times in milliseconds since 1970 UTC) and writes, for
// each sequence, the card after each review.
'use strict';
const { fsrs, createEmptyCard } = require('ts-fsrs');

const scheduler = fsrs({ request_retention: 0.9, enable_fuzz: false, enable_short_term: true,
                         learning_steps: ['1m', '10m'], relearning_steps: ['10m'] });

let input = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { input += chunk; });
process.stdin.on('end', () => {
  const { sequences } = JSON.parse(input);
  const out = sequences.map(({ start, reviews }) => {
    let card = createEmptyCard(new Date(start));
    return reviews.map(({ at, grade }) => {
      const { card: next, log } = scheduler.next(card, new Date(at), grade);
      card = next;
      return {
        state: next.state, stability: next.stability, difficulty: next.difficulty,
        due: next.due.getTime(), scheduledDays: next.scheduled_days, elapsedDays: log.elapsed_days,
        reps: next.reps, lapses: next.lapses, step: next.learning_steps,
      };
    });
  });
  process.stdout.write(JSON.stringify(out));
});
