c = 0
for i = 1, 500000 do
  if i > 250000 then
    c = c + 1
  end
end
print(c)
